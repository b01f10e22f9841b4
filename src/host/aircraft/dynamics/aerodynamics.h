#pragma once

#include "host/aircraft/dynamics/axes.h"
#include "host/aircraft/state.h"

namespace k40::sim {

// Brings the airspeeds, the incidence and the sideslip of `air_data` up to date.
void UpdateAirflow(AircraftState& aircraft);

// Degrees, with the flaps and slats where they are now.
double StallIncidence(const AircraftState& aircraft);

// Lift, drag and side force, in pounds.
BodyVector AirForce(const AircraftState& aircraft);

// How the air turns the aircraft about one axis: the rate gains `drive - damping * rate` each second.
struct Turning {
  double drive = 0;    // degrees/s2
  double damping = 0;  // 1/s

  double RateAfter(double rate, double seconds) const { return (rate + drive * seconds) / (1 + damping * seconds); }
};

Turning Pitching(const AircraftState& aircraft);
Turning Rolling(const AircraftState& aircraft);
Turning Yawing(const AircraftState& aircraft);

// The stabiliser angle at which the present incidence needs no elevator.
double BalancingStabiliser(const AircraftState& aircraft);

}  // namespace k40::sim
