#pragma once

#include "host/aircraft/state.h"
#include "host/world/scenery.h"

namespace k40::sim {

// Flies or rolls on for this long, unless the aircraft is frozen or slewing.
void StepMotion(AircraftState& aircraft, double seconds);

// Brings `air_data` up to date after the motion, the weather or the place has changed.
void UpdateAirData(AircraftState& aircraft, Scenery& scenery);

// Sets the aircraft moving along its nose: through the air, or over the ground.
void SetIndicatedAirspeed(AircraftState& aircraft, double knots);
void SetGroundSpeed(AircraftState& aircraft, double knots);

}  // namespace k40::sim
