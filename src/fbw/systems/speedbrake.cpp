/*
 * Turns lever, airspeed, arming and reverser readings into key events that extend or stow the
 * speedbrake. `speedbrake_auto_state` is the memory between calls: Extended bars a second
 * deployment until thrust is advanced or the aircraft climbs away, and ThrustAdvanced marks a
 * takeoff run, so that closing the levers counts as rejecting it. On a regular step the in-flight
 * stow comes first, then the ground logic, then the stow after a go-around.
 */
#include "fbw/systems/speedbrake.h"

#include <algorithm>

#include "fbw/cycle.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "platform/key_events.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr double kHandleUp = 8000;
constexpr double kLeverAdvanced = 8000;
constexpr double kLeverLandingIdle = 2500;
constexpr double kLeverIdle = 1000;
constexpr double kReverseSelected = 0.01;
constexpr double kDeploysAboveKt = 85;
constexpr double kTakeoffRollKt = 65;

enum class AutoState { Stowed, Extended, ThrustAdvanced };
AutoState speedbrake_auto_state = AutoState::Stowed;
[[maybe_unused]] const bool kept = start_values.Keep(speedbrake_auto_state);

// The further advanced lever decides: the idle conditions need both levers back, while one lever
// forward is enough to count as thrust advanced.
double ForwardLever() { return std::max(ReadThrustLever(Side::Left), ReadThrustLever(Side::Right)); }

void Extend() {
  SendKeyEvent(KeyEvent::SpeedbrakeOut, 0);
  speedbrake_auto_state = AutoState::Extended;
  PlayEffect(SoundEffect::Speedbrakes);
}

bool CanExtend() { return ReadSpoilersHandlePosition() < kHandleUp && speedbrake_auto_state != AutoState::Extended; }

void StowArmedSpeedbrakeInFlight() {
  if (!ReadSpoilersArmed() || ReadHeightOverGroundFeet() <= 20 || ReadSpoilersHandlePosition() <= 5000) return;
  SendKeyEvent(KeyEvent::SpeedbrakeIn, 0);
  SendKeyEvent(KeyEvent::SpeedbrakeArm, 0);
}

void UpdateOnGround() {
  const double airspeed = ReadIndicatedAirspeed();
  const double lever = ForwardLever();

  const bool armed_landing = ReadSpoilersArmed() && lever < kLeverLandingIdle && airspeed > kDeploysAboveKt;
  if (armed_landing && CanExtend()) Extend();

  // The state check lets this act once per advance. Leaving Extended here also makes
  // StowAfterGoAround return at once in the same step.
  if (airspeed > kTakeoffRollKt && lever > kLeverAdvanced && speedbrake_auto_state != AutoState::ThrustAdvanced) {
    speedbrake_auto_state = AutoState::ThrustAdvanced;
    if (ReadSpoilersHandlePosition() > kHandleUp) SendKeyEvent(KeyEvent::SpeedbrakeIn, 0);
  }

  // At 100 kt, pulling the levers from 9000 to 500 with the speedbrake unarmed extends it; at 80
  // kt that takes reverse.
  const bool rejected_takeoff = speedbrake_auto_state == AutoState::ThrustAdvanced && !ReadSpoilersArmed() &&
                                lever < kLeverIdle && airspeed > kDeploysAboveKt;
  const bool reversing = std::max(ReadReverser(Side::Left), ReadReverser(Side::Right)) > kReverseSelected;
  if ((rejected_takeoff || reversing) && CanExtend()) Extend();
}

void StowAfterGoAround() {
  if (speedbrake_auto_state != AutoState::Extended) return;
  // Either condition stows. The lever alone covers thrust advanced on the ground at 65 kt or less,
  // where UpdateOnGround leaves the state Extended.
  if (ReadHeightOverGroundFeet() <= 50 && ForwardLever() <= kLeverAdvanced) return;
  SendKeyEvent(KeyEvent::SpeedbrakeIn, 0);
  speedbrake_auto_state = AutoState::Stowed;
  PlayEffect(SoundEffect::Speedbrakes);
}

}  // namespace

// On the ground with long frames the deployment is watched for on every frame: at 16x the two steps a cycle come
// eight seconds apart, as long as the roll from the touchdown to the speed below which nothing deploys.
void UpdateAutomaticSpeedbrake() {
  if (!flight_computers.pfc_normal) return;
  if (AtStep(kDeploySpeedbrakeOnGround.steps)) {
    StowArmedSpeedbrakeInFlight();
    if (IsOnGround()) UpdateOnGround();
    StowAfterGoAround();
  } else if (IsDueBetweenSteps(kDeploySpeedbrakeOnGround) && IsOnGround()) {
    UpdateOnGround();
  }
}

}  // namespace k40::fbw
