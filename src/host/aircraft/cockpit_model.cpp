#include "host/aircraft/cockpit_model.h"

#include <string_view>

namespace k40::sim {
namespace {

constexpr std::string_view kSpoilers[] = {"ZX_spoiler_1",  "ZX_spoiler_2",  "ZX_spoiler_3",  "ZX_spoiler_4",
                                          "ZX_spoiler_5",  "ZX_spoiler_6",  "ZX_spoiler_7",  "ZX_spoiler_8",
                                          "ZX_spoiler_9",  "ZX_spoiler_10", "ZX_spoiler_11", "ZX_spoiler_12",
                                          "ZX_spoiler_13", "ZX_spoiler_14"};

struct Mirror {
  std::string_view copy;
  std::string_view source;
};
constexpr Mirror kMirrors[] = {
    {"FIRE APU", "zx_apu_fire"},
    {"BOTTLE DISCH APU", "ZX_OH_Annun_APUBTL_DISCH"},
    {"ap_master_l", "ZX_ap_master_l"},
    {"ap_master_r", "ZX_ap_master_r"},
};

constexpr double kAntiIceOn = 2;  // of OFF, AUTO, ON

}  // namespace

void RunCockpitModel(AircraftState& aircraft, NamedVariables& variables) {
  const Controls& controls = aircraft.controls;
  for (const auto name : {"ZX_elevator_left", "ZX_elevator_right"}) variables.Set(name, 300 + 100 * controls.elevator);
  for (const auto name : {"ZX_aileron_left", "ZX_flaperon_left"}) variables.Set(name, 400 + 100 * controls.aileron);
  for (const auto name : {"ZX_aileron_right", "ZX_flaperon_right"}) variables.Set(name, 400 - 100 * controls.aileron);
  for (const auto name : kSpoilers) variables.Set(name, 200 - 100 * aircraft.actuators.spoilers);

  const bool gear_travels = aircraft.actuators.gear > 0 && aircraft.actuators.gear < 1;
  const bool doors_open = gear_travels || variables.Get("ZX_Maintenance_Mode") == 1;
  for (const auto name : {"ZX_L_gear_door", "ZX_C_gear_door", "ZX_R_gear_door"}) variables.Set(name, doors_open);
  variables.Set("gearleverpos", !controls.gear_down);

  for (const Mirror& mirror : kMirrors) variables.Set(mirror.copy, variables.Get(mirror.source));

  aircraft.engines.left.inlet_heat = variables.Get("ZX_OH_AI_L_ENG_Switch") == kAntiIceOn;
  aircraft.engines.right.inlet_heat = variables.Get("ZX_OH_AI_R_ENG_Switch") == kAntiIceOn;
  aircraft.switches.wing_heat = variables.Get("ZX_OH_WING_ANTICE_Switch") == kAntiIceOn;
}

}  // namespace k40::sim
