/*
 * Publishes control and actuator positions as named variables and reads the anti-ice switches back
 * into the aircraft state, in one pass for each call. The elevators and ailerons follow the
 * controls directly, while the spoilers and gear doors follow the actuators. Lamp copies repeat
 * whatever their source variables hold at that moment.
 */
#include "host/aircraft/cockpit_model.h"

#include <string_view>

#include "host/cockpit/flight_control_variables.h"
#include "host/cockpit/glareshield_variables.h"
#include "host/cockpit/overhead_variables.h"

namespace k40::sim {
namespace {

struct Mirror {
  std::string_view copy;
  std::string_view source;
};
constexpr Mirror kMirrors[] = {
    {"FIRE APU", kApuFire},
    {"BOTTLE DISCH APU", kApuBottleDischargeLamp},
    {kLeftAutopilotLamp, kLeftAutopilotEngaged},
    {kRightAutopilotLamp, kRightAutopilotEngaged},
};

constexpr double kAntiIceOn = 2;  // of OFF, AUTO, ON

}  // namespace

void RunCockpitModel(AircraftState& aircraft, NamedVariables& variables) {
  const Controls& controls = aircraft.controls;
  for (const auto name : {kLeftElevator, kRightElevator}) variables.Set(name, 300 + 100 * controls.elevator);
  // The two sides move in opposition about 400: a command of 0.5 writes 450 on the left and 350 on
  // the right.
  for (const auto name : {kLeftAileron, kLeftFlaperon}) variables.Set(name, 400 + 100 * controls.aileron);
  for (const auto name : {kRightAileron, kRightFlaperon}) variables.Set(name, 400 - 100 * controls.aileron);
  for (int panel = 1; panel <= kSpoilerPanels; ++panel) {
    variables.Set(SpoilerVariable(panel), 200 - 100 * aircraft.actuators.spoilers);
  }

  // At exactly 0 or 1 the gear is at rest, and the doors close unless maintenance mode holds them
  // open.
  const bool gear_travels = aircraft.actuators.gear > 0 && aircraft.actuators.gear < 1;
  const bool doors_open = gear_travels || variables.Get(kMaintenanceMode) == 1;
  for (const auto name : {kLeftGearDoor, kCentreGearDoor, kRightGearDoor}) variables.Set(name, doors_open);
  variables.Set(kGearLeverPosition, !controls.gear_down);

  for (const Mirror& mirror : kMirrors) variables.Set(mirror.copy, variables.Get(mirror.source));

  // AUTO counts as off here.
  aircraft.engines.left.inlet_heat = variables.Get(kLeftEngineAntiIceSwitch) == kAntiIceOn;
  aircraft.engines.right.inlet_heat = variables.Get(kRightEngineAntiIceSwitch) == kAntiIceOn;
  aircraft.switches.wing_heat = variables.Get(kWingAntiIceSwitch) == kAntiIceOn;
}

}  // namespace k40::sim
