#include "controls/state/cabin.h"

#include "controls/systems/aircraft/aircraft.h"
#include "controls/systems/timers.h"
#include "platform/aircraft.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

struct DoorSensor {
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

constexpr int kSecondsPerDegree = 60;
constexpr int kAftCargoTargetF = 50;
constexpr int kBulkCargoTargetF = 70;

struct StepTimers {
  int cabin = 0;
  int flight_deck = 0;
  int forward_cargo = 0;
  int aft_cargo = 0;
  int bulk_cargo = 0;
} step_timers;
[[maybe_unused]] const bool kept = start_values.Keep(step_timers);

void Drift(int& temperature, int target, int& timer) {
  if (temperature == target) return;
  if (timer == 0) {
    timer = kSecondsPerDegree;
  } else if (RunsOut(timer)) {
    temperature += temperature < target ? 1 : -1;
  }
}

}  // namespace

void ReadCabinDoors() {
  for (const DoorSensor& door : kDoorSensors) door.open = Truncate(ReadExpression(door.expression)) != 0;
}

void DriftCompartmentTemperatures() {
  const int outside = Truncate(ReadToken(Token::StaticTemp) * 1.8 + 32);
  const bool conditioned = air.pack_button.left || air.pack_button.right;
  Drift(air.cabin_temp, conditioned ? air.cabin_target_temp : outside, step_timers.cabin);
  Drift(air.fltdk_temp, air.fltdk_target_temp, step_timers.flight_deck);
  Drift(air.fwdcargo_temp, doors.fwd_cargo_door_open ? outside : air.fwdcargo_target_temp, step_timers.forward_cargo);
  Drift(air.aftcargo_temp, doors.aft_cargo_door_open ? outside : kAftCargoTargetF, step_timers.aft_cargo);
  Drift(air.bulkcargo_temp, doors.bulk_cargo_door_open ? outside : kBulkCargoTargetF, step_timers.bulk_cargo);
}

}  // namespace k40::deck
