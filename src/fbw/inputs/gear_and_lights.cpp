#include "fbw/inputs/gear_and_lights.h"

#include <algorithm>

#include "fbw/cockpit_glue.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"

namespace k40::fbw {
namespace {

using enum FbwClientEventId;

constexpr double kGearLeverLockedFt = 20;
constexpr const char* kLandingLightSwitches[] = {"ZX_OH_LDG_LEFT_Switch", "ZX_OH_LDG_NSE_Switch",
                                                 "ZX_OH_LDG_RIGHT_Switch"};

bool LandingLightsWanted(FbwClientEventId event, int data) {
  switch (event) {
    case LandingLightsToggle:
      return std::ranges::any_of(kLandingLightSwitches, [](const char* name) { return ReadNamed(name) != 1; });
    case LandingLightsSet: return data == 1;
    default: return event == LandingLightsOn;
  }
}

}  // namespace

void OnGearLever(FbwClientEventId event) {
  const double alternate = ReadNamed("ZX_altn_gear_extend");
  if (event != GearUp && alternate == kAltnGearSelected) WriteNamed("ZX_altn_gear_extend", kAltnGearOff);
  if (event == GearDown) {
    if (alternate == kAltnGearExtended) WriteNamed("ZX_altn_gear_extend", kAltnGearSelected);
    SendToAircraft(event, 1);
  } else if (ReadHeightOverGroundFeet() > kGearLeverLockedFt) {
    SendToAircraft(event, 1);
    WriteNamed("ZX_altn_gear_extend", kAltnGearOff);
  }
}

void OnLandingLights(FbwClientEventId event, int data) {
  const bool on = LandingLightsWanted(event, data);
  SendToAircraft(on ? LandingLightsOn : LandingLightsOff, 1);
  for (const char* name : kLandingLightSwitches) WriteNamed(name, on);
  if (event != LandingLightsSet) PlayEffect(on ? SoundEffect::LdgLightOn : SoundEffect::LdgLightOff);
}

void OnPanelLights(FbwClientEventId event, int data) {
  switch (event) {
    case PanelLightsToggle: WriteNamed("ZX_OH_DOME_Knob", ReadNamed("ZX_OH_DOME_Knob") == 0); break;
    case PanelLightsSet: WriteNamed("ZX_OH_DOME_Knob", static_cast<unsigned>(data)); break;
    default: SendToAircraft(event, 1);
  }
}

}  // namespace k40::fbw
