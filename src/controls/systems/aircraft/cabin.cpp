/*
 * Keeps the doors' state and the compartments' temperatures up to date. ReadCabinDoors copies each
 * door from the host into the shared doors flags, and DriftCompartmentTemperatures uses the cargo
 * flags to choose between the outside air and a target. Each temperature then moves toward its
 * goal one degree at a time, on a timer of its own.
 */
#include "controls/state/cabin.h"

#include "controls/systems/aircraft/aircraft.h"
#include "controls/systems/timers.h"
#include "platform/aircraft.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

struct DoorSensor {
  // A reference to the flag itself, so the loop in ReadCabinDoors writes straight into doors. A
  // new door needs only a row in the table.
  bool& open;
  const char* expression;
};

constexpr DoorSensor kDoorSensors[] = {
    {doors.door_1l_open, "(A:EXIT OPEN:0,bool)"},
    {doors.door_2l_open, "(A:EXIT OPEN:1,bool)"},
    {doors.door_3l_open, "(L:DoorL3, bool)"},
    {doors.door_4l_open, "(L:DoorL4, bool)"},
    {doors.door_1r_open, "(A:EXIT OPEN:2,bool)"},
    {doors.door_2r_open, "(L:DoorR2, bool)"},
    {doors.door_3r_open, "(L:DoorR3, bool)"},
    {doors.door_4r_open, "(L:DoorR4, bool)"},
    {doors.fwd_cargo_door_open, "(A:EXIT OPEN:3, bool)"},
    {doors.aft_cargo_door_open, "(L:ZX_CargoDoor_aft, bool)"},
    {doors.bulk_cargo_door_open, "(L:ZX_CargoDoor_bulk, bool)"},
};

constexpr SimSeconds kDegreeTakes = 60_sim_s;
constexpr int kAftCargoTargetF = 50;
constexpr int kBulkCargoTargetF = 70;

// A degree a simulated minute.
struct StepTimers {
  SimCountdown cabin;
  SimCountdown flight_deck;
  SimCountdown forward_cargo;
  SimCountdown aft_cargo;
  SimCountdown bulk_cargo;
} step_timers;
// The initialiser runs for the sake of the Keep call; the variable just gives it a place.
[[maybe_unused]] const bool kept = start_values.Keep(step_timers);

void Drift(int& temperature, int target, SimCountdown& timer, SimSeconds elapsed) {
  if (temperature == target) return;
  // One pass starts the timer and later passes run it, so the pass that starts it does not count
  // toward the minute. A change of target leaves the timer running.
  if (!timer.Running()) {
    timer.Start(kDegreeTakes);
  } else if (timer.Run(elapsed)) {
    temperature += temperature < target ? 1 : -1;
  }
}

}  // namespace

void ReadCabinDoors() {
  // The value is truncated first, so a fraction such as 0.9 still reads as closed.
  for (const DoorSensor& door : kDoorSensors) door.open = Truncate(ReadExpression(door.expression)) != 0;
}

void DriftCompartmentTemperatures(SimSeconds elapsed) {
  // Celsius to whole Fahrenheit: 15 degrees gives 59.
  const int outside = Truncate(ReadToken(Token::StaticTemp) * 1.8 + 32);
  // One pack is enough for the cabin to seek its target. The flight deck seeks its own whatever
  // the packs do.
  const bool conditioned = air.pack_button.left || air.pack_button.right;
  Drift(air.cabin_temp, conditioned ? air.cabin_target_temp : outside, step_timers.cabin, elapsed);
  Drift(air.fltdk_temp, air.fltdk_target_temp, step_timers.flight_deck, elapsed);
  Drift(air.fwdcargo_temp, doors.fwd_cargo_door_open ? outside : air.fwdcargo_target_temp, step_timers.forward_cargo,
        elapsed);
  Drift(air.aftcargo_temp, doors.aft_cargo_door_open ? outside : kAftCargoTargetF, step_timers.aft_cargo, elapsed);
  Drift(air.bulkcargo_temp, doors.bulk_cargo_door_open ? outside : kBulkCargoTargetF, step_timers.bulk_cargo, elapsed);
}

}  // namespace k40::deck
