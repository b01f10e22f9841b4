#pragma once

#include "host/aircraft/state.h"

namespace k40::sim {

// Arms, applies and releases the autobrake.
void StepAutobrake(AircraftState& aircraft, double seconds);

// From the pedal or the autobrake, 0 to 1.
double BrakePressure(const AircraftState& aircraft, Side side);

// Slows the aircraft by its tyres and brakes, and takes out its skid. `load` is the share of its weight on the wheels.
void ApplyWheelFriction(AircraftState& aircraft, double load, double seconds);

// The yaw rate to which the steering, the brakes and the trailing main wheels bring it, in degrees a second.
double SteeredYawRate(const AircraftState& aircraft);

}  // namespace k40::sim
