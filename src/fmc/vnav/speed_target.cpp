/*
 * Decides whether VNAV flies knots or Mach and which speed it aims for. UpdateVnavSpeedTarget
 * settles the mode and the drag watch on each call, but picks a new target only near a waypoint,
 * after a route change or when vnav_speed_target_set has been cleared. The pick goes to the climb,
 * cruise or descent chooser, where the first matching case wins, and ends in a stored target and a
 * rule code. Later passes read that rule code and the restricted flag, so both must be kept in
 * step with the target.
 */
#include "fmc/vnav/speed_target.h"

#include <algorithm>
#include <optional>

#include "cdu/performance_state.h"
#include "common/config.h"
#include "controls/state/autoflight.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/state.h"
#include "fmc/vnav/descent_monitor.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kLowestMachAltFt = 10000;
constexpr double kDescentCrossoverFt = 11000;
constexpr double kNearWaypointNm = 25;
constexpr double kRestrictionMarginFt = 25;
constexpr double kLowestConstraintKt = 50;
constexpr double kDescendingFpm = -100;

bool InMachMode() { return vnav.vnav_spd_mode == VnavSpeedMode::Mach; }

void UpdateSpeedMode() {
  const bool high = flight.plane_alt >= kLowestMachAltFt;
  const bool at_climb_mach = speeds.climb_mach > 0 && flight.plane_mach >= speeds.climb_mach;
  const bool at_descent_speed = vnav.tod && flight.indicated_airspeed >= speeds.descent_ias;

  bool mach = InMachMode();
  // The climb changes to Mach once the aircraft reaches the climb Mach number at 10,000 ft or
  // above. Clearing the flag makes the same pass choose a Mach target; without it the old choice
  // could stand until the next waypoint came near.
  if (!vnav.toc && !mach && high && at_climb_mach) {
    mach = true;
    vnav.vnav_speed_target_set = false;
  }
  // Here the mode is still Mach from the last pass, while the final line of this method turns it
  // to knots, so a knots target is asked for at the changeover.
  if (mach && at_descent_speed && flight.plane_alt <= kDescentCrossoverFt) vnav.vnav_speed_target_set = false;
  // In cruise the mode follows the crew's entry alone and not the mode carried over from the
  // climb.
  if (vnav.toc && !vnav.tod) mach = !vnav_entries.cruise_ias_entered;
  vnav.vnav_spd_mode = mach && high && !at_descent_speed ? VnavSpeedMode::Mach : VnavSpeedMode::Knots;
}

void SetMachTarget(double mach, VnavSpeedRule rule) {
  if (vnav.vnav_target_mach == mach) return;
  vnav.vnav_target_mach = mach;
  vnav.vnav_lset_code = rule;
}

// A constraint or a restriction is flown in knots whatever the altitude.
void FlyKnots(double knots, VnavSpeedRule rule) {
  SetSpeedTarget(knots, rule);
  vnav.vnav_spd_mode = VnavSpeedMode::Knots;
}

// The margin ends the restriction slightly early: a 10,000 ft limit binds only below 9,975 ft.
bool IsBelowRestriction(double altitude) { return flight.plane_alt < altitude - kRestrictionMarginFt; }

bool BreaksLowerClimbRestriction(double speed) {
  return IsBelowRestriction(config.ClbAltRest) && speed > config.ClbSpdRest;
}

bool LowerClimbRestrictionGoverns() {
  // With limits at 5,000 and 10,000 ft, the lower one sets the speed at 4,000 ft and the
  // transition speed applies at 6,000.
  return config.ClbAltRest > flight.plane_alt && config.ClbTransAltRest > config.ClbAltRest;
}

double ClimbRestrictionSpeed() {
  if (LowerClimbRestrictionGoverns()) return config.ClbSpdRest;
  // A floor of 265 kt overrides a 250 kt limit, while a floor of 230 leaves 250.
  return std::max(speed_cues.weight_speed_floor, config.ClbTransSpdRest);
}

// Flies `speed` for a constraint of `constraint` knots, unless a restriction asks for less.
void ClimbToConstraint(double constraint, double speed, VnavSpeedRule rule, VnavSpeedRule restricted_rule) {
  // Kept in vnav so that EndClimbRestriction knows there is a limit to lift later.
  vnav.vnav_speed_restricted =
      (IsBelowRestriction(config.ClbTransAltRest) && ExceedsRestriction(constraint, config.ClbTransSpdRest)) ||
      BreaksLowerClimbRestriction(constraint);
  if (vnav.vnav_speed_restricted) return FlyKnots(ClimbRestrictionSpeed(), restricted_rule);
  FlyKnots(speed, rule);
}

void ChooseClimbTarget() {
  if (const RouteLeg& leg = ActiveWaypoint();
      leg.HasSpeedRestriction() && (leg.HasAltitudeRestriction() || lnav.dist_to_active_wpt >= 0)) {
    return ClimbToConstraint(leg.ias_restr, ClimbSpeedToConstraint(), VnavSpeedRule::ClimbConstraint,
                             VnavSpeedRule::ClimbRestrictionOverConstraint);
  }
  // The crossing's constraint counts only if the crossing is no farther away than the top of
  // climb.
  if (const RouteLeg& crossing = ActiveLeg(route.bod_pos);
      crossing.HasAltitudeRestriction() && crossing.ias_restr > kLowestConstraintKt &&
      progress.dist_to_toc >= DistanceNm(flight.plane_pos, crossing.pos)) {
    return ClimbToConstraint(crossing.ias_restr, crossing.ias_restr, VnavSpeedRule::ClimbNextConstraint,
                             VnavSpeedRule::ClimbRestrictionOverNextConstraint);
  }
  if ((IsBelowRestriction(config.ClbTransAltRest) && speeds.climb_ias > config.ClbTransSpdRest) ||
      BreaksLowerClimbRestriction(speeds.climb_ias)) {
    // Far from a waypoint no new target is chosen, so EndClimbRestriction relies on this flag to
    // restore the climb speed above the limits.
    vnav.vnav_speed_restricted = true;
    return SetSpeedTarget(ClimbRestrictionSpeed(), LowerClimbRestrictionGoverns() ? VnavSpeedRule::ClimbRestriction
                                                                                  : VnavSpeedRule::ClimbTransition);
  }
  if (InMachMode()) return SetMachTarget(speeds.climb_mach, VnavSpeedRule::ClimbMach);
  SetSpeedTarget(speeds.climb_ias, VnavSpeedRule::ClimbSpeed);
}

void ChooseCruiseTarget() {
  const bool near_crossing = DistanceNm(flight.plane_pos, ActiveLeg(route.bod_pos).pos) <= kNearWaypointNm;
  if (near_crossing && ActiveWaypoint().HasSpeedRestriction()) {
    return SetSpeedTarget(ActiveWaypoint().ias_restr, VnavSpeedRule::CruiseConstraint);
  }
  if (host_ap.ap_vs_var <= kDescendingFpm) return SetSpeedTarget(speeds.descent_ias, VnavSpeedRule::CruiseDescending);
  if (InMachMode()) return SetMachTarget(speeds.cruise_mach, VnavSpeedRule::CruiseMach);
  SetSpeedTarget(speeds.cruise_ias, VnavSpeedRule::CruiseSpeed);
}

// The altitude of a speed restriction that comes before the crossing altitude.
std::optional<double> DescentRestrictionAhead() {
  // A restriction below the crossing altitude is left out, since the aircraft meets the crossing
  // first. From 12,000 ft with a limit at 10,000, a crossing at 8,000 returns 10,000, but a
  // crossing at 11,000 returns nothing.
  const auto is_ahead = [](double altitude) { return flight.plane_alt > altitude && altitude >= vnav.cross_at_elev; };
  if (is_ahead(config.DescTransAltRest) && config.DescTransAltRest > config.DesAltRest) return config.DescTransAltRest;
  if (is_ahead(config.DesAltRest) && config.DesAltRest > 0) return config.DesAltRest;
  return std::nullopt;
}

// Having slowed for a constraint, the descent does not speed up again.
void LimitDescentSpeed(double constraint) {
  if (speeds.descent_ias <= constraint) return;
  // This changes the shared speeds, so the lower value, cut to whole knots, also serves later
  // choices after the constraint is passed.
  speeds.descent_ias = Truncate(constraint);
  speeds.cruise_ias = speeds.descent_ias;
}

void DescendToConstraint(double constraint, bool transition_near) {
  if (transition_near && ExceedsRestriction(constraint, config.DescTransSpdRest)) {
    const double speed = std::max(speed_cues.weight_speed_floor, config.DescTransSpdRest);
    // The descent speed itself is changed here too, so later targets start from the transition
    // speed.
    speeds.descent_ias = Truncate(speed);
    return FlyKnots(speed, VnavSpeedRule::DescentTransitionAtCrossing);
  }
  LimitDescentSpeed(constraint);
  FlyKnots(constraint, VnavSpeedRule::DescentConstraint);
}

// Once slowing for the limit altitude, the descent keeps to its speed, though the shallower descent that sheds the
// speed puts the limit farther off at the present vertical speed.
bool IsSlowingForTransition() {
  return vnav.vnav_lset_code == VnavSpeedRule::DescentTransitionAhead ||
         vnav.vnav_lset_code == VnavSpeedRule::DescentTransition;
}

void ChooseDescentTarget() {
  const std::optional<double> restriction = DescentRestrictionAhead();
  const double distance = restriction ? DistanceToDescendTo(*restriction) : vnav.cross_at_nm;
  vnav.descent_distance_needed = distance;
  // True when no restriction comes first, or when one lies exactly at the crossing altitude.
  const bool crossing_next = restriction.value_or(vnav.cross_at_elev) == vnav.cross_at_elev;
  const bool transition_near =
      (distance < kSlowDownNm || IsSlowingForTransition()) && config.DescTransAltRest >= vnav.cross_at_elev;

  if (crossing_next && distance <= kSlowDownNm && lnav.dist_to_active_wpt > 0 &&
      ActiveWaypoint().HasSpeedRestriction()) {
    return DescendToConstraint(ActiveWaypoint().ias_restr, transition_near);
  }
  // Applies both while nearing the limit altitude and once below it, so the speed does not rise
  // again after passing it.
  if (ExceedsRestriction(speeds.descent_ias, config.DescTransSpdRest) &&
      (transition_near || config.DescTransAltRest > flight.plane_alt)) {
    return FlyKnots(HeavyWeightSpeedOr(config.DescTransSpdRest), VnavSpeedRule::DescentTransition);
  }
  if (InMachMode()) return SetMachTarget(speeds.descent_mach, VnavSpeedRule::DescentMach);

  const RouteLeg& constrained = ActiveLeg(progress.next_speed_leg);
  // A constraint on a later leg lowers the descent speed in advance, within 15 NM, provided the
  // level-off ahead does not come before it.
  if (progress.next_speed_leg > 0 && constrained.HasSpeedRestriction() && progress.next_speed_leg_dist < kSlowDownNm &&
      distance >= progress.next_speed_leg_dist) {
    LimitDescentSpeed(constrained.ias_restr);
  }
  SetSpeedTarget(speeds.descent_ias, VnavSpeedRule::DescentSpeed);
}

void ChooseTarget() {
  // A leg without predictions, such as the destination, keeps the target that the aircraft arrives with.
  const bool predicted = ActiveWaypoint().alt != kUnset && ActiveWaypoint().ias_restr != kUnset;
  // Without any target yet, the choice goes ahead even on such a leg.
  if (!predicted && vnav.vnav_target_speed != kNoSpeedTarget) return;
  // Descent is tested before cruise because vnav.toc remains set after the top of descent.
  if (vnav.tod || vnav.init_tod) return ChooseDescentTarget();
  if (vnav.toc) return ChooseCruiseTarget();
  ChooseClimbTarget();
}

}  // namespace

void UpdateVnavSpeedTarget() {
  // The mode comes first because it may clear vnav_speed_target_set, which the test below reads.
  // The drag check runs even when no choice is due, and must precede ChooseTarget, whose descent
  // branch overwrites the distance it uses.
  UpdateSpeedMode();
  CheckDragRequired();
  const bool due = IsNearActiveWaypoint() || vnav.route_change_seen || !vnav.vnav_speed_target_set;
  if (!due || !vnav.vnav_engaged || !HasActiveLeg() || !HasActiveRoute()) return;
  ChooseTarget();
  vnav.vnav_speed_target_set = true;
}

double VnavSpeed() {
  // A hold in progress takes precedence over the stored target, which stays untouched for use
  // afterwards.
  if (holding.InPattern()) return holding.hold_speed;
  return vnav.vnav_spd_mode == VnavSpeedMode::Mach ? vnav.vnav_target_mach : vnav.vnav_target_speed;
}

void SetSpeedTarget(double knots, VnavSpeedRule rule) {
  vnav.vnav_target_speed = knots;
  vnav.vnav_lset_code = rule;
}

bool IsNearActiveWaypoint() { return lnav.dist_to_active_wpt < kNearWaypointNm; }

double HeavyWeightSpeedOr(double restriction) {
  return speed_cues.weight_speed_floor > 0 ? speed_cues.weight_speed_floor : restriction;
}

bool ExceedsRestriction(double speed, double restriction) {
  // The lower of the restriction and the weight floor is the limit. For a 250 kt restriction, a
  // floor of 265 leaves 250 and a floor of 230 makes it 230; a speed equal to the limit does not
  // exceed it.
  return speed > std::min(restriction, HeavyWeightSpeedOr(restriction));
}

double ClimbSpeedToConstraint() {
  // With the top of climb 40 NM away and the waypoint 15, the constraint applies; with the
  // distances reversed, the climb speed does.
  const bool before_toc = DistanceNm(flight.plane_pos, predictions.toc_pos) > lnav.dist_to_active_wpt;
  return before_toc ? ActiveWaypoint().ias_restr : speeds.climb_ias;
}

}  // namespace k40::deck
