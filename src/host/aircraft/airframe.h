#pragma once

#include <span>
#include <string>

#include "host/aircraft/state.h"
#include "support/flap_detents.h"

namespace k40::sim {

// The height of the reference point above the wheels. The main module takes 17.2 ft off it, and so reads a few feet
// below the ground while standing; but the second module takes the same height, as it stands, for below 15 ft on the
// wheels (the RTO autobrake, approach idle, the lateral modes), which a higher point would never be.
inline constexpr double kGearHeightFt = 13.5;

struct Airframe {
  int variant;
  double empty_lb;
  std::span<const FlapDetent> detents;
  int detent_divisor;  // the host counts the lever in these parts of its travel
};

const Airframe& AirframeOf(const AircraftState& aircraft);
std::string TitleOf(const AircraftState& aircraft);

// Moves flaps, spoilers, gear and exits towards their commands.
void StepActuators(AircraftState& aircraft, double seconds);

}  // namespace k40::sim
