#include "fbw/cockpit_glue.h"

#include <algorithm>

#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/laws/control_laws.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "fbw/state/airframe_variables.h"
#include "fbw/thrust/state.h"
#include "fbw/tuning/state.h"
#include "interface/flight_controls.h"
#include "interface/pedestal.h"
#include "platform/key_events.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

struct SoundRequest {
  int code;
  SoundEffect effect;
};
constexpr SoundRequest kSoundRequests[] = {
    {1, SoundEffect::SwitchToggle},
    {2, SoundEffect::SwitchKorry},
    {3, SoundEffect::SwitchKnob},
    {4, SoundEffect::McpPushButtonOut},
    {5, SoundEffect::McpRotaryKnob},
    {6, SoundEffect::SwitchCoverOpen},
    {7, SoundEffect::SwitchCoverClose},
    {8, SoundEffect::McpVsWheel},
    {9, SoundEffect::HudOpen},
    {10, SoundEffect::HudClose},
    {11, SoundEffect::McpPushButtonIn},
    {12, SoundEffect::McpMasterCautionIn},
    {13, SoundEffect::McpMasterCautionOut},
    {14, SoundEffect::FuelSwRun},
    {15, SoundEffect::FuelSwCutOff},
    {16, SoundEffect::SeatMotor},
    {17, SoundEffect::ParkBrake},
    {18, SoundEffect::ParkBrakeRls},
    {19, SoundEffect::FireHandle},
    {20, SoundEffect::MultiFunctionCduKey},
    {21, SoundEffect::GaSwitchIn},
    {22, SoundEffect::AtSwitch},
    {23, SoundEffect::MultiFunctionKey},
    {24, SoundEffect::McpAutopilotBarDisc},
    {25, SoundEffect::McpAutopilotBarNormal},
    {26, SoundEffect::LdgLightOn},
    {27, SoundEffect::LdgLightOff},
    {28, SoundEffect::CompassCardClose},
    {29, SoundEffect::CompassCardOpen},
    {60, SoundEffect::ScreamingPax},
};

void ClearGpwsOverrides() {
  tcp_settings.gpws_flap_ovrd = false;
  tcp_settings.gpws_gear_ovrd = false;
  tcp_settings.gpws_terr_ovrd = false;
  for (const NamedVariable* name : {&kGpwsFlapOverride, &kGpwsGearOverride, &kGpwsTerrainOverride})
    WriteNamed(*name, 0);
}

// The host's autobrake settings.
constexpr int kHostRto = 0;
constexpr int kHostOff = 1;
constexpr int kHostMax = 5;

constexpr double kOnWheelsBelowFt = 15;

void TrackAutobrakeLanding(int setting) {
  constexpr double kActiveAboveKt = 80;
  constexpr double kStoppedBelowMps = 2;
  if (!autobrake.autobrake_landing_active && ReadIndicatedAirspeed() > kActiveAboveKt && setting > kHostOff) {
    autobrake.autobrake_landing_active = true;
  } else if (ReadGroundSpeedMps() < kStoppedBelowMps) {
    autobrake.autobrake_landing_active = false;
  }
}

// RTO can be selected only on the ground, and disarms after lift-off.
void SynchroniseRto(int setting, double height) {
  constexpr double kAirborneAboveFt = 20;
  if (setting > kHostRto) {
    if (height < kOnWheelsBelowFt) return SendKeyEvent(KeyEvent::AutobrakeLess, 0);
    WriteNamed(kAutoBrakeSwitch, kAutobrakeOff);
  } else if (height > kAirborneAboveFt) {
    WriteNamed(kAutoBrakeSwitch, kAutobrakeOff);
    PlayEffect(SoundEffect::AutobrakeSw2);
  }
}

// A receiver is heard while a selector that is switched on points at it.
struct AudioReceiver {
  KeyEvent event;
  int vor_position;
  int app_position;
  bool audio_receive_on = false;
};
constexpr int kNotOnSelector = -1;
AudioReceiver audio_receivers[] = {
    {KeyEvent::HearNav1, 0, 0},
    {KeyEvent::HearNav2, 1, 1},
    {KeyEvent::HearAdf1, 2, kNotOnSelector},
    {KeyEvent::HearAdf2, 3, kNotOnSelector},
    {KeyEvent::HearMarker, kNotOnSelector, 2},
};

bool IsSelected(const AudioReceiver& receiver) {
  const bool by_vor = ReadNamed(kLeftAudioVorReceiveKnob) == 1 && ReadNamed(kLeftAudioVorKnob) == receiver.vor_position;
  const bool by_app = ReadNamed(kLeftAudioAppReceiveKnob) == 1 && ReadNamed(kLeftAudioAppKnob) == receiver.app_position;
  return by_vor || by_app;
}

void Listen(AudioReceiver& receiver, bool on) {
  receiver.audio_receive_on = on;
  SendKeyEvent(receiver.event, on);
}

bool slew_seen = false;
[[maybe_unused]] const bool kept = start_values.Keep(slew_seen, audio_receivers);

}  // namespace

void PlayRequestedSound() {
  const double code = ReadNamed(kTriggerSound);
  for (const SoundRequest& request : kSoundRequests) {
    if (request.code != code) continue;
    PlayEffect(request.effect);
    WriteNamed(kTriggerSound, 0);
    if (request.effect == SoundEffect::ParkBrake) ClearGpwsOverrides();
  }
}

namespace {

// The host's setting moves one step a pass towards the selector.
void SynchroniseAutobrakeOnce() {
  const int setting = ReadAutobrakeSetting();
  TrackAutobrakeLanding(setting);
  const double height = ReadHeightOverGroundFeet();
  const double selector = ReadNamed(kAutoBrakeSwitch);
  if (selector == kAutobrakeRto) return SynchroniseRto(setting, height);

  const double wanted = std::clamp<double>(selector, kHostOff, kHostMax);
  if (setting > wanted) {
    SendKeyEvent(KeyEvent::AutobrakeLess, 0);
  } else if (setting < wanted && (wanted == kHostOff || height > kOnWheelsBelowFt)) {
    SendKeyEvent(KeyEvent::AutobrakeMore, 0);
  } else if (setting < wanted) {
    WriteNamed(kAutoBrakeSwitch, kAutobrakeDisarm);  // a landing setting does not latch on the ground
  }
}

}  // namespace

// The autobrake is the aircraft's: its passes come at real time's moments in the flight, as many a second of flight
// at every rate, and RTO disarms as soon after the lift-off. At its steps alone, at 16x the setting moved a step in
// eight seconds of flight, and RTO stayed selected for up to ten seconds of the climb.
void SynchroniseAutobrake() {
  for (int pass = TimesAtRealTimesMoments(kAutobrakeSteps); pass > 0; --pass) SynchroniseAutobrakeOnce();
}

void HoldDynamicLighting() {
  if (AtStep(kHoldDynamicLightingStep)) WriteNamed(kDynamicLight, 0);
}

// The gear is the aircraft's: lowered at real time's moment in the flight, and not once a real second.
void ExtendAlternateGear() {
  if (!AtRealTimesMoment(kExtendAlternateGearStep) || ReadNamed(kAltnGearExtend) != kAltnGearSelected ||
      ReadGearPosition() != 0)
    return;
  SendKeyEvent(KeyEvent::LowerGear, 1);
  WriteNamed(kAltnGearExtend, kAltnGearExtended);
}

// Once more when the slew has ended, too.
void ResetLawsWhileSlewing() {
  if (!AtStep(kResetLawsWhileSlewingStep)) return;
  const bool slewing = IsSlewActive();
  if (slewing || slew_seen) ResetControlLawState();
  slew_seen = slewing;
}

// A call rearms once its mode has gone, judged at real time's moments in the flight: once a real second, at 16x a mode
// that came back within 16 s of the flight was not called again.
void RearmCallouts() {
  if (!AtRealTimesMoment(kRearmCalloutsStep)) return;
  if (autoflight.at_mode_int != AtMode::ThrRef) throttles.thrust_set_called = false;
  if (autoflight.vert_mode != VertMode::GlidePath) autoflight.no_autoland_called = false;
}

void UpdateAudioReceivers() {
  if (!AtStep(kListenToReceiversStep)) return;
  for (AudioReceiver& receiver : audio_receivers) {
    if (const bool selected = IsSelected(receiver); selected != receiver.audio_receive_on) Listen(receiver, selected);
  }
}

void MuteAudioReceivers() {
  for (AudioReceiver& receiver : audio_receivers) Listen(receiver, false);
}

}  // namespace k40::fbw
