#include "host/aircraft/cockpit_model.h"
#include "interface/aircraft.h"
#include "interface/autoflight.h"
#include "interface/engines.h"
#include "interface/flight_controls.h"
#include "interface/overhead.h"

#include <string_view>

namespace k40::sim {
namespace {

constexpr std::string_view kSpoilers[] = {kSpoiler1,  kSpoiler2,  kSpoiler3,  kSpoiler4, kSpoiler5,
                                          kSpoiler6,  kSpoiler7,  kSpoiler8,  kSpoiler9, kSpoiler10,
                                          kSpoiler11, kSpoiler12, kSpoiler13, kSpoiler14};

struct Mirror {
  std::string_view copy;
  std::string_view source;
};
constexpr Mirror kMirrors[] = {
    {"FIRE APU", kApuFire},
    {"BOTTLE DISCH APU", kLampApuBottleDischarge},
    {kApMasters.left, kApEngaged.left},
    {kApMasters.right, kApEngaged.right},
};

constexpr double kAntiIceOn = 2;  // of OFF, AUTO, ON

}  // namespace

void RunCockpitModel(AircraftState& aircraft, NamedVariables& variables) {
  const Controls& controls = aircraft.controls;
  for (const std::string_view name : {kElevatorLeft, kElevatorRight})
    variables.Set(name, 300 + 100 * controls.elevator);
  for (const std::string_view name : {kAileronLeft, kFlaperonLeft}) variables.Set(name, 400 + 100 * controls.aileron);
  for (const std::string_view name : {kAileronRight, kFlaperonRight}) variables.Set(name, 400 - 100 * controls.aileron);
  for (const std::string_view name : kSpoilers) variables.Set(name, 200 - 100 * aircraft.actuators.spoilers);

  const bool gear_travels = aircraft.actuators.gear > 0 && aircraft.actuators.gear < 1;
  const bool doors_open = gear_travels || variables.Get(kMaintenanceMode) == 1;
  for (const std::string_view name : {kGearDoors.left, kCentreGearDoor, kGearDoors.right})
    variables.Set(name, doors_open);
  variables.Set(kGearLeverPosition, !controls.gear_down);

  for (const Mirror& mirror : kMirrors) variables.Set(mirror.copy, variables.Get(mirror.source));

  aircraft.engines.left.inlet_heat = variables.Get(kAntiIceEngineSwitches.left) == kAntiIceOn;
  aircraft.engines.right.inlet_heat = variables.Get(kAntiIceEngineSwitches.right) == kAntiIceOn;
  aircraft.switches.wing_heat = variables.Get(kWingAntiIceSwitch) == kAntiIceOn;
}

}  // namespace k40::sim
