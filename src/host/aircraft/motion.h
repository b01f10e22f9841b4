#pragma once

#include "host/aircraft/state.h"
#include "host/world/scenery.h"

namespace k40::sim {

// Past what any aircraft can do, whatever it is given: a script, a bad value or a fault in the model never sends it
// faster than this.
inline constexpr double kFastestGroundKt = 1200;
inline constexpr double kSteepestFpm = 30000;
inline constexpr double kStrongestWindKt = 300;

// Flies or rolls on for this long, unless the aircraft is frozen or slewing.
void StepMotion(AircraftState& aircraft, double seconds);

// Brings `air_data` up to date after the motion, the weather or the place has changed.
void UpdateAirData(AircraftState& aircraft, Scenery& scenery);

// Sets the aircraft moving along its nose: through the air, or over the ground.
void SetIndicatedAirspeed(AircraftState& aircraft, double knots);
void SetGroundSpeed(AircraftState& aircraft, double knots);

}  // namespace k40::sim
