#pragma once

#include "host/aircraft/state.h"

namespace k40::sim {

// Moves and turns the aircraft under its air forces, thrust, weight and wheels. A step is no longer than a tick.
void StepRigidBody(AircraftState& aircraft, double seconds);

// Gives an aircraft that was put in the air the attitude, stabiliser and thrust that hold its speed and rate of climb.
void Trim(AircraftState& aircraft);

}  // namespace k40::sim
