/*
 * Turns gear, landing light and panel light events into aircraft events and cockpit switch
 * positions. The gear lever also steps the alternate extension switch back, and the landing light
 * switches are both read, to decide a toggle, and written, to show the result.
 */
#include "fbw/inputs/gear_and_lights.h"

#include <algorithm>

#include "fbw/cockpit_glue.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "interface/flight_controls.h"
#include "interface/overhead.h"

namespace k40::fbw {
namespace {

using enum FbwClientEventId;

constexpr double kGearLeverLockedFt = 20;
constexpr NamedVariable kLandingLightSwitches[] = {kLandingSwitches.left, kLandingNoseSwitch, kLandingSwitches.right};

bool LandingLightsWanted(FbwClientEventId event, int data) {
  switch (event) {
    case LandingLightsToggle:
      // One switch away from 1 is enough to turn all on: 1, 0, 1 gives on, and only 1, 1, 1 gives
      // off.
      return std::ranges::any_of(kLandingLightSwitches, [](const NamedVariable& name) { return ReadNamed(name) != 1; });
    case LandingLightsSet: return data == 1;
    default: return event == LandingLightsOn;
  }
}

}  // namespace

void OnGearLever(FbwClientEventId event) {
  const double alternate = ReadNamed(kAltnGearExtend);
  // Both tests use the value read at the start, so one GearDown moves the switch a single step:
  // extended to selected, and the next one selected to off.
  if (event != GearUp && alternate == kAltnGearSelected) WriteNamed(kAltnGearExtend, kAltnGearOff);
  if (event == GearDown) {
    if (alternate == kAltnGearExtended) WriteNamed(kAltnGearExtend, kAltnGearSelected);
    SendToAircraft(event, 1);
  } else if (ReadHeightOverGroundFeet() > kGearLeverLockedFt) {
    SendToAircraft(event, 1);
    WriteNamed(kAltnGearExtend, kAltnGearOff);
  }
}

void OnLandingLights(FbwClientEventId event, int data) {
  const bool on = LandingLightsWanted(event, data);
  SendToAircraft(on ? LandingLightsOn : LandingLightsOff, 1);
  for (const NamedVariable& name : kLandingLightSwitches) WriteNamed(name, on);
  if (event != LandingLightsSet) PlayEffect(on ? SoundEffect::LdgLightOn : SoundEffect::LdgLightOff);
}

void OnPanelLights(FbwClientEventId event, int data) {
  switch (event) {
    // Any position but 0 goes to 0, and 0 goes to 1.
    case PanelLightsToggle: WriteNamed(kDomeKnob, ReadNamed(kDomeKnob) == 0); break;
    case PanelLightsSet: WriteNamed(kDomeKnob, static_cast<unsigned>(data)); break;
    default: SendToAircraft(event, 1);
  }
}

}  // namespace k40::fbw
