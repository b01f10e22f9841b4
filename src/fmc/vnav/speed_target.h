#pragma once

#include "fmc/guidance_state.h"

namespace k40::deck {

// The aircraft slows down this far before a level-off or a constraint.
inline constexpr double kSlowDownNm = 15;

// Chooses between knots and Mach, and the target for the phase of flight.
void UpdateVnavSpeedTarget();

void SetSpeedTarget(double knots, VnavSpeedRule rule);

// Near enough for the waypoint's speed constraint to matter.
bool IsNearActiveWaypoint();

// A heavy aircraft cannot fly as slowly as a restriction asks, and has a lowest speed of its own instead.
double HeavyWeightSpeedOr(double restriction);
bool ExceedsRestriction(double speed, double restriction);

// The speed constraint of the active waypoint, unless the top of climb comes first.
double ClimbSpeedToConstraint();

}  // namespace k40::deck
