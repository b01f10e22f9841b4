// The keys of the mode control panel and of the thrust levers. Each press acts once.
#include "fbw/autoflight/autoflight.h"
#include "fbw/autoflight/autothrottle_modes.h"
#include "fbw/autoflight/mcp/knobs.h"
#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/laws/speed_envelope.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "fbw/state/input_variables.h"
#include "fbw/thrust/state.h"
#include "interface/autoflight.h"
#include "interface/engines.h"
#include "interface/glareshield.h"
#include "platform/key_events.h"
#include "support/numbers.h"

namespace k40::fbw {
namespace {

constexpr double kLandingFlapsAbove = 13000;  // handle position

// The derate and the flex temperature each live twice, in thrust_limits and in a named variable,
// so both copies are cleared together; clearing one alone would leave the two disagreeing.
void CancelTakeoffDerate() {
  thrust_limits.to_derate = 0;
  thrust_limits.flex_temp = kNoFlexTemp;
  WriteNamed(kFmcToDerate, 0);
  WriteNamed(kFmcFlexTemperature, kNoFlexTemp);
}

void GoAround() {
  SetAtMode(AtMode::ThrRef);
  PlayEffect(SoundEffect::PfGoAround);
  SelectThrustLimit(ThrustLimit::Ga);
  CancelTakeoffDerate();
  SetEnvelopeProtection(false);
  SetVertMode(VertMode::Toga);
  // TO/GA holds the heading at which the wings are level: with them level already, the one that it goes around on, and
  // not one that a hold mode kept from earlier in the flight.
  lateral.hdg_hold_tgt = ReadPlaneHeading();
  SetLatMode(LatMode::Toga);
  SetLatArmed(LatMode::Lnav);
  SetVertArmed(VertMode::None);
}

// Flap handle, height and airspeed pick one branch, tested in order. With the handle at 8000 and
// 10 ft of height, 30 kt sets THR REF, 60 kt falls through to the tip, and 90 kt clears both armed
// modes. Above 50 ft with the same flap, a press only drops the derate. Past kLandingFlapsAbove,
// between 10 and 1500 ft, it goes around. With neither autothrottle side armed the press does
// nothing.
void PressToga() {
  if (!AutothrottleArmed()) return;
  SetAtDisconnected(false);
  const double flap_handle = ReadFlapsHandlePosition();
  const double height = ReadHeightOverGroundFeet();
  const bool taking_off = flap_handle > 100 && flap_handle < kLandingFlapsAbove && height < 50;
  if (taking_off && ReadIndicatedAirspeed() < 50) {
    SetAtMode(AtMode::ThrRef);
    PlayEffect(SoundEffect::PfCheckThr);
    PlayEffect(SoundEffect::AtServo);
  } else if (taking_off && ReadIndicatedAirspeed() > 80) {
    SetVertArmed(VertMode::None);
    SetLatArmed(LatMode::None);
  } else if (flap_handle < kLandingFlapsAbove && height > 50) {
    CancelTakeoffDerate();
  } else if (flap_handle > kLandingFlapsAbove && height > 10 && height < 1500) {
    GoAround();
  } else {
    ShowTip("Veltrane Tip: Invalid configuration for TOGA engagement.");
  }
}

// A second press puts out the caution.
void PressAutothrottleDisconnect() {
  // This test has to come before the one for Off: the first press leaves the mode Off, so in the
  // other order a second press would return there and the caution would stay lit.
  if (autoflight.at_disc_int) return SetAtDisconnected(false);
  if (autoflight.at_mode_int == AtMode::Off) return;
  SetAtDisconnected(true);
  SetAtMode(AtMode::Off);
  PlayEffect(SoundEffect::EicasB);
}

void ReadAutothrottleKeys() {
  switch (static_cast<AtKey>(Truncate(ReadNamed(kAtModeClicked)))) {
    case AtKey::Autothrottle: SetAtMode(autoflight.at_mode_int == AtMode::Off ? AtMode::Spd : AtMode::Off); break;
    case AtKey::Toga: PressToga(); break;
    case AtKey::Disconnect: PressAutothrottleDisconnect(); break;
  }
  WriteNamed(kAtModeClicked, 0);
}

void PressClimbContinuous() {
  if (autoflight.at_mode_int == AtMode::Hold) {
    SetAtMode(AtMode::ThrRef);
    SetAtDisconnected(false);
  }
  SelectThrustLimit(ThrustLimit::Clb);
}

void ToggleArmedOnRoute(auto armed, auto mode, auto set_armed) {
  // A second press disarms with or without a route. Arming needs lnav_hdg_kept to hold a heading,
  // for VNAV as for LNAV.
  if (armed == mode) return set_armed({});
  if (guidance.lnav_hdg_kept != kNoGuidance) set_armed(mode);
}

// False for a number that is no key.
bool PressLateralKey(LatMode key) {
  switch (key) {
    case LatMode::HdgHold:
      lateral.hdg_hold_tgt = ReadPlaneHeading();
      SetLatMode(key);
      SendKeyEvent(KeyEvent::NoteHeadingHold);
      return true;
    case LatMode::HdgSel:
      SetLatMode(key);
      SendKeyEvent(KeyEvent::NoteHeadingSelect);
      return true;
    case LatMode::TrkHold:
    case LatMode::TrkSel: SetLatMode(key); return true;
    case LatMode::Lnav: ToggleArmedOnRoute(autoflight.lat_armed, key, SetLatArmed); return true;
    case LatMode::Loc:
      if (autoflight.vert_mode != VertMode::GlideSlope) SetLatArmed(autoflight.lat_armed == key ? LatMode::None : key);
      return true;
    default: return false;
  }
}

void TellHostOfAltitudeMode() {
  // Set before the event goes out, so that an echo from the host already finds it.
  mcp.altitude_event_is_own = true;
  SendKeyEvent(KeyEvent::NoteAltitudeMode);
  SelectPresentVerticalSpeed();
}

void PressAltitudeHold() {
  if (AutothrottleArmed() && autoflight.at_mode_int != AtMode::Off) SetAtMode(AtMode::Spd);
  vertical.alt_hold_ref = ReadIndicatedAltitude();
  SetVertMode(VertMode::Alt);
  TellHostOfAltitudeMode();
}

// Keeps the window's speed unless the aircraft is faster or outside the envelope. With 250
// selected and an envelope of 200 to 340, 270 kt selects 270, 230 kt leaves 250, and 350 kt
// selects 340.
void SynchroniseSelectedSpeed() {
  const double airspeed = ReadIndicatedAirspeed();
  if (airspeed > envelope.v_max) return SelectSpeed(envelope.v_max);
  if (airspeed < envelope.v_min) return SelectSpeed(envelope.v_min);
  if (airspeed > ReadAutopilotAirspeedLock()) SelectSpeed(airspeed);
}

void PressFlightLevelChange() {
  // InVnav reads vert_mode, so it has to be asked before SetVertMode replaces the mode.
  if (!InVnav()) SynchroniseSelectedSpeed();
  SetVertMode(VertMode::FlchSpd);
  if (ReadAutopilotAltitudeLock() > ReadIndicatedAltitude() && thrust_limits.thrust_limit_mode == ThrustLimit::Crz) {
    SelectThrustLimit(ThrustLimitForClimb());
  }
}

void PressApproach() {
  // Read before SetVertArmed changes vert_armed. Both armed modes follow this one answer, so
  // disarming also clears whichever lateral mode is armed.
  const bool disarm = autoflight.vert_armed == VertMode::GlideSlope;
  SetVertArmed(disarm ? VertMode::None : VertMode::GlideSlope);
  SetLatArmed(disarm ? LatMode::None : LatMode::Loc);
}

// False for a number that is no key.
bool PressVerticalKey(VertMode key) {
  switch (key) {
    case VertMode::Alt: PressAltitudeHold(); break;
    case VertMode::VerticalSpeed:
      SetVertMode(key);
      TellHostOfAltitudeMode();
      break;
    case VertMode::Fpa: SetVertMode(key); break;
    case VertMode::FlchSpd: PressFlightLevelChange(); break;
    case VertMode::VnavSpd: ToggleArmedOnRoute(autoflight.vert_armed, key, SetVertArmed); break;
    case VertMode::GlideSlope: PressApproach(); break;
    default: return false;
  }
  // A number that is no key has returned false above, and so leaves the caution and the envelope
  // protection as they are.
  SetAtDisconnected(false);
  // With a v_max of 340, the protection is dropped below 360 kt, provided that the Mach number is
  // under 0.93 too.
  if (ReadIndicatedAirspeed() < envelope.v_max + 20 && ReadMach() < 0.93) SetEnvelopeProtection(false);
  return true;
}

// A key that is pressed with the autopilot and the flight director off waits for one of them.
void ReadModeKeys() {
  // Returning before the requests are read leaves them in their variables, which is how a key
  // waits. vert_mode is assigned directly, so its named variable keeps what was last published.
  if (!AutoflightActive()) {
    SetLatMode(LatMode::None);
    autoflight.vert_mode = VertMode::Alt;  // never shown: the thrust limit takes unguided flight for level flight
    return;
  }
  if (PressLateralKey(static_cast<LatMode>(Truncate(ReadNamed(kLateralModeRequest))))) {
    WriteNamed(kLateralModeRequest, 0);
  }
  if (PressVerticalKey(static_cast<VertMode>(Truncate(ReadNamed(kVerticalModeRequest))))) {
    WriteNamed(kVerticalModeRequest, 0);
  }
}

}  // namespace

void UpdateMcpInputs() {
  // Cleared first, since ReadModeKeys at the end may set it again for this frame.
  mcp.altitude_event_is_own = false;
  if (AtStep(kClearKnobCountSteps)) mcp.knob_count = 0;

  if (TakeMcpPress(kMcpVsFpaButton)) mcp.fpa_select = !mcp.fpa_select;
  if (TakeMcpPress(kHeadingTrkButton)) SetTrackSelect(!mcp.hdg_trk_select);
  if (TakeMcpPress(kIasMachButton)) {
    SetMachSelect(ReadMach() >= kLeastSelectableMach ? !mcp.mach_select : mcp.mach_select);
  }
  ReadAutothrottleKeys();
  if (TakeMcpPress(kClbConButton)) PressClimbContinuous();
  ReadVerticalSpeedWheel();
  ReadSpeedKnob();
  // TakeMcpPress stands first so that a press outside VNAV is used up too, and does not act later.
  // ReadSpeedKnob has already run, so the knob feels the change from the next call.
  if (TakeMcpPress(kSpdIntvKnob) && InVnav()) SetSpeedIntervention(!mcp.spd_intv);
  ReadBankLimitKnob();
  // Publishes the kept mode again on every call, over anything else written into its variable.
  SetAtMode(autoflight.at_mode_int);
  ReadHeadingKnob();
  ReadAltitudeKnob();
  TakeMcpPress(kAltIntvKnob);  // the main module has acted on it
  ReadModeKeys();
}

}  // namespace k40::fbw
