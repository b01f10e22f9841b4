// One temperature for each main gear, from which its four wheels are shown.
#include <algorithm>
#include <cmath>

#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/readers.h"
#include "fbw/systems/systems.h"
#include "interface/flight_controls.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr double kBrakingAbove = 100;
constexpr double kHeatsAboveKt = 5;
constexpr double kHeating = 0.000008;  // degrees a second, for each knot and unit of brake
constexpr double kGearDownAbove = 8000;

// The part of the heat above the air's that is lost in a second.
constexpr PerSide<double> kGroundCooling = {0.0017, 0.00172};
constexpr PerSide<double> kGearDownCooling = {0.017, 0.0172};
constexpr double kGearUpCooling = 0.001;

struct Wheel {
  NamedVariable variable;
  Side side;
  double factor;  // no two wheels read quite alike
};
constexpr Wheel kWheels[] = {
    {kBrakeTemp1, Side::Left, 0.0102},  {kBrakeTemp2, Side::Left, 0.0098},  {kBrakeTemp3, Side::Right, 0.01},
    {kBrakeTemp4, Side::Right, 0.0096}, {kBrakeTemp5, Side::Left, 0.0101},  {kBrakeTemp6, Side::Left, 0.0099},
    {kBrakeTemp7, Side::Right, 0.0097}, {kBrakeTemp8, Side::Right, 0.0102},
};

PerSide<double> brake_temp = {15, 15};  // Celsius
// Knots times brake at the end of the frame before, while it heated, or 0: where the frame's heating starts from.
PerSide<double> braking_before = {0, 0};
[[maybe_unused]] const bool kept = start_values.Keep(brake_temp, braking_before);

double Cooling(Side side) {
  if (IsOnGround()) return kGroundCooling[side];
  return ReadGearPosition() > kGearDownAbove ? kGearDownCooling[side] : kGearUpCooling;
}

// The knots times brake that heat the side at this moment, or 0.
double BrakingNow(Side side) {
  const double speed = ReadLongitudinalSpeedKnots();
  const double brake = ReadBrake(side);
  return brake > kBrakingAbove && speed > kHeatsAboveKt && IsOnGround() ? speed * brake : 0;
}

// Worked out on every frame, over the simulated seconds that the frame covers: a stop shorter than a real second heats
// the brakes as much at every rate. The heat is the mean of the braking at the frame's start and at its end times the
// frame, so that a long frame in which the aircraft slows heats by the speed it rolled at, and not by its last.
void UpdateBrake(Side side, double seconds) {
  const double air = ReadOutsideAirTemp();
  const double now = BrakingNow(side);
  double& temperature = brake_temp[side];
  if (now > 0 || braking_before[side] > 0) {
    temperature += (braking_before[side] + now) / 2 * kHeating * seconds;
  } else {
    const double share = seconds == 1 ? Cooling(side) : 1 - std::pow(1 - Cooling(side), seconds);
    temperature -= (temperature - air) * share;
  }
  temperature = std::max(temperature, air);
  braking_before[side] = now;
}

}  // namespace

// Over the whole of the frame as the host flew it: the laws fly a second of a longer one, but the brakes heat and
// cool for all of it.
void UpdateBrakeTemperatures() {
  const Span frame = AsHostFlew(ThisFrame());
  if (IsSlewActive()) {
    braking_before = {0, 0};  // the aircraft is put elsewhere, and no stop goes on across it
  } else if (frame.Moved() && !host_state.host_paused) {
    for (const Side side : kSides) UpdateBrake(side, frame.Simulated().value);
  }
  for (const Wheel& wheel : kWheels) WriteNamed(wheel.variable, brake_temp[wheel.side] * wheel.factor);
}

}  // namespace k40::fbw
