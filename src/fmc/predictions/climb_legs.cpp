/*
 * Flies the climb and the cruise forwards along the route and writes the resulting altitudes and
 * speeds straight into the active legs. A ClimbPass serves one run: its PredictedClimb carries
 * altitude and weight from leg to leg, next to the distance flown, the cruise level and the
 * constraint that holds the climb. For each leg it first flies the stretch, then looks ahead for a
 * limit, and then crosses the waypoint either at its constraint or climbing. Missed approach legs
 * are handled apart, from the altitudes of their neighbours.
 */
#include "fmc/predictions/climb_legs.h"

#include <algorithm>
#include <cmath>

#include "common/config.h"
#include "controls/state/autoflight.h"
#include "fmc/state.h"
#include "fmc/vnav/constraints.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kLimitBeforeTocNm = 2;  // a constraint nearer to the top of climb than this does not hold the climb
constexpr double kRestrictionMarginFt = 25;
constexpr double kLowestSpeedConstraintKt = 50;
constexpr double kMissedApproachClimbRate = 2000;

// Whether the leg has a constraint that the climb may not pass through.
bool StopsClimb(const RouteLeg& leg) {
  // A window counts here but not in HasCeiling, so it stops the climb at its own leg without being
  // looked for ahead by NextClimbLimit.
  return leg.HasAltitudeRestriction() && leg.restr_type != AltitudeRule::AtOrAbove;
}

double TransitionSpeed() { return std::max(speed_cues.weight_speed_floor, config.ClbTransSpdRest); }

// Of the two restrictions, the lower one that the leg breaks.
void ApplyClimbSpeedRestrictions(RouteLeg& leg) {
  // The leg must already have its altitude and speed. With a restriction at 10000 ft, a leg at
  // 9980 ft is not held to it, as the margin puts the edge at 9975.
  const auto breaks = [&leg](double altitude, double speed) {
    return speed > 0 && leg.alt < altitude - kRestrictionMarginFt && leg.ias_restr > speed;
  };
  const bool restriction = breaks(config.ClbAltRest, config.ClbSpdRest);
  const bool transition = breaks(config.ClbTransAltRest, config.ClbTransSpdRest);
  if (!restriction && !transition) return;
  const bool by_transition = transition && (!restriction || config.ClbTransAltRest < config.ClbAltRest);
  leg.ias_restr = by_transition ? TransitionSpeed() : config.ClbSpdRest;
  leg.mach_restr = 0;
}

// The aircraft does not speed up only to slow down again for a constraint.
void CarrySpeedConstraintBack(int index) {
  const double speed = ActiveLeg(index).ias_restr;
  if (speed <= kLowestSpeedConstraintKt) return;
  // Goes back as far as the previous leg coded as an altitude restriction, which keeps its own
  // speed. For a constraint of 210 kt, a leg at 280 comes down to 210 and one at 200 stays.
  for (int i = index - 1; i >= 1 && ActiveLeg(i).restr_code != Restriction::Altitude; --i) {
    double& earlier = route.active_route_legs[i].ias_restr;
    earlier = std::min(earlier, speed);
  }
}

class ClimbPass {
 public:
  ClimbPass(const PredictedClimb& start, double toc_distance) : climb_(start), toc_distance_(toc_distance) {}

  ClimbOutcome Run() {
    for (const RouteStretch& stretch : StretchesAhead(FpCnt() - 1)) PredictLeg(stretch);
    // If the climb never reached its top, the last leg before the destination stands in for it; a
    // leg noted earlier is kept.
    NoteTopOfClimb(FpCnt() - 1);
    if (!vnav.toc) SetCrossingAltitude();
    return {toc_leg_, cruise_level_, climb_.wind};
  }

 private:
  void PredictLeg(const RouteStretch& stretch) {
    const RouteLeg& leg = ActiveLeg(stretch.leg);
    ClimbAlong(stretch);
    FindPendingLimit(stretch.leg);
    // Once the top of climb is noted, a constraint no longer changes the climb. This comes before
    // the distance test, so a constraint on the very leg where the top is passed still holds.
    if (StopsClimb(leg) && toc_leg_ == 0) CrossAtConstraint(stretch.leg);
    if (distance_ > toc_distance_) NoteTopOfClimb(stretch.leg);
    if (!StopsClimb(leg)) CrossClimbing(stretch.leg);
    // Comes last, so the leg with the step keeps the old level and the legs after it get the new
    // one.
    if (leg.step_alt > cruise_level_) climb_.altitude = cruise_level_ = Truncate(leg.step_alt);
  }

  void NoteTopOfClimb(int leg) {
    if (toc_leg_ == 0) toc_leg_ = leg;
  }

  void ClimbAlong(const RouteStretch& stretch) {
    climb_.wind = PredictWindTowards(stretch.leg);
    climb_.LookUpRate(stretch);
    // Fuel is burnt at the climb's flow only up to the top of climb: with the top at 100 NM, 90
    // flown and a stretch of 30, that is 10 NM. It needs the distance at the start of the stretch,
    // so distance_ is advanced last, and the rate is looked up again for the lower weight.
    climb_.BurnOver(std::clamp(toc_distance_ - distance_, 0.0, stretch.distance_nm));
    climb_.LookUpRate(stretch);
    climb_.altitude += climb_.GainOver(stretch.distance_nm);
    distance_ += stretch.distance_nm;
  }

  void FindPendingLimit(int index) {
    pending_limit_ = 0;
    if (climb_.altitude >= cruise_level_) return;
    const std::optional<int> limit = NextClimbLimit(index);
    if (!limit || ActiveLeg(*limit).IsMissedApproach()) return;
    // If the limit is this leg itself, the range still holds that one leg. One leg on the way that
    // allows the cruise level is enough to drop the limit.
    for (int i = std::min(index + 1, *limit); i <= *limit; ++i) {
      if (UpperAltitude(ActiveLeg(i)) >= cruise_level_) return;
    }
    // With 40 NM flown and the limit 25 NM ahead this is 67: a top of climb at 70 NM lets the
    // limit hold the climb, one at 66 does not.
    const double beyond_limit = distance_ + DistanceNm(ActiveLeg(index).pos, ActiveLeg(*limit).pos) + kLimitBeforeTocNm;
    if (beyond_limit <= toc_distance_) {
      pending_limit_ = *limit;
    } else if (*limit == index + 1) {
      // Moves the distance past the top of climb, so that PredictLeg notes the top at the present
      // leg.
      distance_ = beyond_limit;
    }
  }

  void CrossAtConstraint(int index) {
    if (vnav.toc) NoteTopOfClimb(route.stpos);
    RouteLeg& leg = route.active_route_legs[index];
    leg.alt = climb_.altitude = UpperAltitude(leg);
    if (leg.HasSpeedRestriction()) return CarrySpeedConstraintBack(index);
    const bool below_transition = config.ClbTransSpdRest > 0 && leg.alt < config.ClbTransAltRest;
    leg.ias_restr = below_transition ? TransitionSpeed() : speeds.climb_ias;
    leg.mach_restr = speeds.climb_mach;
  }

  void CrossClimbing(int index) {
    climb_.altitude = std::min<double>(RoundAltitude(climb_.altitude), cruise_level_);
    const RouteLeg& limit = ActiveLeg(pending_limit_);
    // After the top of climb, only a limit that also has a speed constraint still holds the
    // altitude down.
    if (pending_limit_ > 0 && (limit.HasSpeedRestriction() || toc_leg_ == 0)) {
      climb_.altitude = std::min(climb_.altitude, UpperAltitude(limit));
    }

    RouteLeg& leg = route.active_route_legs[index];
    leg.alt = climb_.altitude;
    SetPredictedSpeed(leg, speeds.climb_ias, speeds.climb_mach);
    ApplyClimbSpeedRestrictions(leg);
    // At the cruise level the climb speeds set above are replaced, restrictions included; a leg
    // with a speed constraint keeps its own.
    if (climb_.altitude < cruise_level_) return;
    SetPredictedSpeed(leg, speeds.cruise_ias, speeds.cruise_mach);
    NoteTopOfClimb(index);
  }

  void SetCrossingAltitude() const {
    int crossing = pending_limit_;
    for (int i = route.stpos; i < FpCnt() && i != toc_leg_ && ActiveLeg(i).alt < cruise_level_; ++i) {
      if (StopsClimb(ActiveLeg(i)) && UpperAltitude(ActiveLeg(i)) < cruise_level_) {
        crossing = i;
        break;
      }
    }
    // With no crossing found and no pending limit, the earlier cross_at_elev is left as it is.
    if (crossing > 0) vnav.cross_at_elev = UpperAltitude(ActiveLeg(crossing));
  }

  PredictedClimb climb_;
  double toc_distance_;
  double distance_ = 0;
  int cruise_level_ = perf.init_cruise_alt;
  int toc_leg_ = 0;        // 0 until found
  int pending_limit_ = 0;  // the leg of the constraint that holds the climb; 0 without one
};

double MissedApproachAltitude(int index, double tailwind) {
  const RouteLegs& legs = route.active_route_legs;
  const double before = std::trunc(legs[PreviousWaypoint(legs, index).value_or(0)].alt);
  const RouteLeg& next = legs[NextWaypoint(legs, index).value_or(index)];
  if (next.alt <= before) return before;
  // From 1500 ft, 1.5 NM at 180 kt takes half a minute and gains 1000 ft, so the leg gets 2500
  // unless the next waypoint is lower.
  const double gain = HeightOver(DistanceNm(legs[index].pos, next.pos), kMissedApproachClimbRate,
                                 PredictedGroundSpeed(predictions.climb_tas_estimate, tailwind));
  return std::trunc(RoundAltitude(std::min(before + gain, next.alt)));
}

}  // namespace

ClimbOutcome PredictClimbLegs(const PredictedClimb& start, double toc_distance_nm) {
  return ClimbPass(start, toc_distance_nm).Run();
}

void PredictMissedApproachLegs(double tailwind) {
  // Runs forwards because each unset altitude builds on that of the waypoint before it.
  for (int i = 1; i < FpCnt(); ++i) {
    RouteLeg& leg = route.active_route_legs[i];
    if (!leg.IsMissedApproach() || !leg.HasPosition()) continue;
    if (leg.alt == kUnset) {
      leg.alt = MissedApproachAltitude(i, tailwind);
    } else if (leg.HasAltitudeRestriction() && leg.restr_type == AltitudeRule::At) {
      leg.alt = leg.alt_restr;
    }
  }
}

}  // namespace k40::deck
