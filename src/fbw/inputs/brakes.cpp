#include "fbw/inputs/brakes.h"

#include "fbw/cockpit_glue.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "fbw/schedule.h"
#include "fbw/sounds/sound_effects.h"
#include "interface/flight_controls.h"
#include "interface/overhead.h"
#include "interface/power.h"
#include "platform/key_events.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

using enum FbwClientEventId;

constexpr double kUnpoweredLevel = 2;
constexpr int kPowerKnownAfterSeconds = 30;

// The speedbrake lever's ARM detent, between DOWN and the flight range.
constexpr int kArmDetentFrom = -15500;
constexpr int kArmDetentTo = -12000;

bool speedbrake_arm_flag = false;
[[maybe_unused]] const bool kept = start_values.Keep(speedbrake_arm_flag);

void PlaySpeedbrakeLever(bool arming) {
  PlayEffect(arming ? SoundEffect::SpeedbrakeLeverArm : SoundEffect::SpeedbrakeLeverDisarm);
}

void DisarmAutobrake(bool both_pedals) {
  const double selector = ReadNamed(kAutoBrakeSwitch);
  const bool selected = both_pedals ? selector > kAutobrakeDisarm : selector != kAutobrakeOff;
  if (!selected || !autobrake.autobrake_landing_active) return;
  WriteNamed(kAutoBrakeSwitch, kAutobrakeDisarm);
  if (both_pedals) PlayEffect(SoundEffect::AutobrakeSw2);
}

}  // namespace

void OnWheelBrakes(FbwClientEventId event, int data) {
  if (IsParkingBrakeSet()) PlayEffect(SoundEffect::ParkBrakeRls);
  DisarmAutobrake(event == Brakes);
  SendToAircraft(event, event == AxisLeftBrakeSet || event == AxisRightBrakeSet ? data : 1);
}

// It can always be released, but setting it takes electrical power.
void OnParkingBrake() {
  const double power = ReadNamed(kPowerLevel);
  const bool towing_power = ReadNamed(kTowerPowerButton) == 1;
  if (IsParkingBrakeSet()) {
    PlayEffect(SoundEffect::ParkBrakeRls);
    SendToAircraft(ParkingBrakes, 1);
  } else if (power > kUnpoweredLevel || towing_power) {
    SendToAircraft(ParkingBrakes, 1);
  } else if (power < kUnpoweredLevel && schedule.startup_seconds > kPowerKnownAfterSeconds) {
    ShowTip("Veltrane Tip: The Parking Brake requires electrical power. Please apply Battery- or Towing Power.");
  }
}

void OnSpeedbrakeArming(FbwClientEventId event, int data) {
  if (event == SpoilersArmToggle) {
    PlaySpeedbrakeLever(!ReadSpoilersArmed());
  } else if (event == SpoilersArmOn) {
    if (!speedbrake_arm_flag && !ReadSpoilersArmed()) PlaySpeedbrakeLever(true);
    speedbrake_arm_flag = true;
  } else {
    const bool arming = event == SpoilersArmSet && data != 0;
    if (event == SpoilersArmOff || arming != speedbrake_arm_flag) PlaySpeedbrakeLever(arming);
    speedbrake_arm_flag = arming;
  }
  SendToAircraft(event, data);
}

void OnSpeedbrakeLever(FbwClientEventId event, int position) {
  const bool at_down = position < kArmDetentFrom;
  const bool at_arm = position > kArmDetentFrom && position < kArmDetentTo;
  const bool in_flight_range = position > kArmDetentTo;
  const bool armed = ReadSpoilersArmed();
  if (at_arm && !armed) SendKeyEvent(KeyEvent::SpeedbrakeArm, 1);
  if ((at_down || in_flight_range) && armed) SendKeyEvent(KeyEvent::SpeedbrakeDisarm, 1);
  const double retracted = event == AxisSpoilerSet ? -kFullAxis : 0;
  SendToAircraft(event, at_arm || (at_down && armed) ? retracted : position);
}

}  // namespace k40::fbw
