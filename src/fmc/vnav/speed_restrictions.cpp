/*
 * Adjusts the speed target between the fresh choices that UpdateVnavSpeedTarget makes. In the
 * climb it lifts a restriction once the aircraft is above it; after the top of descent it measures
 * the distance to the next restriction, then slows down if that is near. Flags in vnav keep a step
 * from repeating, and the measuring must come before the slowing, which reads its result.
 */
#include "fmc/vnav/speed_restrictions.h"

#include <algorithm>

#include "common/config.h"
#include "controls/state/autoflight.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/state.h"
#include "fmc/vnav/descent_monitor.h"
#include "fmc/vnav/speed_target.h"
#include "route/state.h"

namespace k40::deck {
namespace {

constexpr double kAboveRestrictionFt = 100;
constexpr double kSlowDownBandFt = 500;

bool IsAbove(double restriction) { return restriction > 0 && flight.plane_alt > restriction + kAboveRestrictionFt; }

void MeasureToRestriction() {
  const bool above_transition = IsAbove(config.DescTransAltRest);
  if (!above_transition && !IsAbove(config.DesAltRest)) return;
  // With limits at 10,000 and 6,000 ft, an aircraft at 12,000 measures to 10,000; from 10,100 ft
  // down the first no longer counts as above, and it measures to 6,000.
  const bool transition_first =
      above_transition && config.DesAltRest > 0 && config.DesAltRest < config.DescTransAltRest;
  vnav.descent_distance_needed = DistanceToDescendTo(transition_first ? config.DescTransAltRest : config.DesAltRest);
}

bool MustSlowFor(double altitude, double speed) {
  return altitude > 0 && speed > 0 && ExceedsRestriction(host_ap.ap_spdbug, speed);
}

void SlowDownTo(double speed, VnavSpeedRule rule) {
  SetSpeedTarget(speed, rule);
  vnav.des_speed_rest_applied = true;
}

void SlowDownForRestriction() {
  // The flag lets the slow-down happen once, until another step such as passing the top of climb
  // clears it.
  if (vnav.des_speed_rest_applied || vnav.descent_distance_needed >= kSlowDownNm) return;
  const bool near_transition = flight.plane_alt < config.DescTransAltRest + kSlowDownBandFt;
  const bool near_second = flight.plane_alt < config.DesAltRest + kSlowDownBandFt;
  if (near_transition) {
    if ((near_second || config.DesAltRest > 0) && MustSlowFor(config.DescTransAltRest, config.DescTransSpdRest)) {
      SlowDownTo(std::max(speed_cues.weight_speed_floor, config.DescTransSpdRest),
                 VnavSpeedRule::DescentTransitionAhead);
    }
  } else if (near_second && MustSlowFor(config.DesAltRest, config.DesSpdRest)) {
    SlowDownTo(HeavyWeightSpeedOr(config.DesSpdRest), VnavSpeedRule::DescentRestrictionAhead);
  }
}

void EndClimbRestriction() {
  // The aircraft must be above the higher of the two limits, so leaving the lower one does not
  // release the speed early.
  if (!vnav.vnav_speed_restricted || flight.plane_alt <= std::max(config.ClbTransAltRest, config.ClbAltRest)) return;
  if (ActiveWaypoint().HasSpeedRestriction()) {
    SetSpeedTarget(ClimbSpeedToConstraint(), VnavSpeedRule::RestrictionEndedAtConstraint);
  } else {
    SetSpeedTarget(speeds.climb_ias, VnavSpeedRule::RestrictionEnded);
  }
  vnav.vnav_speed_restricted = false;
}

void NoticeDescentConstraint() {
  // Acts on the first constraint met and then not again while des_speed_constraint_seen stays set.
  if (vnav.des_speed_constraint_seen || !IsNearActiveWaypoint() || !ActiveWaypoint().HasSpeedRestriction()) return;
  vnav.vnav_speed_target_set = false;
  vnav.des_speed_constraint_seen = true;
}

}  // namespace

void ApplySpeedRestrictions() {
  if (!HasActiveRoute()) return;
  if (!vnav.toc) EndClimbRestriction();
  if (!vnav.tod) return;
  MeasureToRestriction();
  SlowDownForRestriction();
  NoticeDescentConstraint();
}

}  // namespace k40::deck
