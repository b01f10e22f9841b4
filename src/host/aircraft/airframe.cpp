/*
 * Looks up the airframe data for an aircraft's variant and moves its surfaces, gear and exits
 * toward their commanded positions. StepActuators scales each movement by the elapsed seconds, so
 * travel time does not depend on the length of a step.
 */
#include "host/aircraft/airframe.h"

#include <algorithm>

#include "support/numbers.h"
#include "support/text.h"

namespace k40::sim {
namespace {

// Must stay in order of variant, because AirframeOf uses the variant minus 8 as the index; numbers
// outside 8 to 10 take the nearest entry.
constexpr Airframe kAirframes[] = {
    {8, 259'500, kSevenFlapDetents, 7},
    {9, 277'000, kTenFlapDetents, 9},
    {10, 298'700, kTenFlapDetents, 9},
};

constexpr double kSlatDegreesPerSecond = 2.5;
constexpr double kFlapDegreesPerSecond = 1.2;
constexpr double kSpoilerSeconds = 1.5;
constexpr double kGearSeconds = 9;
constexpr double kExitSeconds = 4;

}  // namespace

const Airframe& AirframeOf(const AircraftState& aircraft) { return kAirframes[std::clamp(aircraft.variant - 8, 0, 2)]; }

std::string TitleOf(const AircraftState& aircraft) {
  return Format("Veltrane K40-%d %s", aircraft.variant,
                aircraft.engine_family == EngineFamily::Arvon ? "Arvon" : "Morland");
}

void StepActuators(AircraftState& aircraft, double seconds) {
  Controls& controls = aircraft.controls;
  Actuators& now = aircraft.actuators;
  const auto detents = AirframeOf(aircraft).detents;
  // Clamped to this airframe's own table, since the number of detents differs between variants.
  const FlapDetent detent = detents[std::clamp(controls.flap_detent, 0, Count(detents) - 1)];
  now.slats = MoveToward(now.slats, detent.slats, kSlatDegreesPerSecond * seconds);
  now.flaps = MoveToward(now.flaps, detent.flaps, kFlapDegreesPerSecond * seconds);
  now.spoilers = MoveToward(now.spoilers, controls.speedbrake, seconds / kSpoilerSeconds);
  now.gear = MoveToward(now.gear, controls.gear_down, seconds / kGearSeconds);
  for (int exit = 0; exit < Count(now.exits); ++exit) {
    now.exits[exit] = MoveToward(now.exits[exit], now.exit_commanded[exit], seconds / kExitSeconds);
  }
  // The brakes are released once, on the step that runs the timer out; a timer already at zero
  // leaves them alone.
  if (controls.brake_key_seconds > 0 && (controls.brake_key_seconds -= seconds) <= 0) controls.brakes = {};
}

}  // namespace k40::sim
