#pragma once

#include "fmc/guidance_state.h"

namespace k40::deck {

// The aircraft slows down this far before a level-off or a constraint.
inline constexpr double kSlowDownNm = 15;

// Chooses between knots and Mach, and the target for the phase of flight.
void UpdateVnavSpeedTarget();

void SetSpeedTarget(double knots, VnavSpeedRule rule);

// What VNAV has the autothrottle fly, in knots or as a Mach number by `vnav_spd_mode`: the hold's speed in a hold,
// else the target with every limit and constraint that it obeys; kNoSpeedTarget before it has one.
double VnavSpeed();

// Near enough for the waypoint's speed constraint to matter.
bool IsNearActiveWaypoint();

// A heavy aircraft cannot fly as slowly as a restriction asks, and has a lowest speed of its own instead.
double HeavyWeightSpeedOr(double restriction);
bool ExceedsRestriction(double speed, double restriction);

// The speed constraint of the active waypoint, unless the top of climb comes first.
double ClimbSpeedToConstraint();

}  // namespace k40::deck
