/*
 * Sets the speed target and thrust mode of a level change, and keeps speed-limit rules that other
 * vertical modes share. ContinueLevelChange counts the selected altitude's rest, then tries to
 * level off within the capture band, or else climbs or descends by the sign of the altitude left.
 * It sets no pitch command itself: its result tells the caller whether to fly one.
 */
#include "fbw/autoflight/vertical/climb_and_descent.h"

#include <algorithm>

#include "fbw/autoflight/autothrottle_modes.h"
#include "fbw/autoflight/state.h"
#include "fbw/autoflight/vertical/altitude_capture.h"
#include "fbw/laws/speed_envelope.h"
#include "fbw/readers.h"
#include "interface/autoflight.h"
#include "platform/key_events.h"

namespace k40::fbw {
namespace {

constexpr double kFullThrustBeyondFt = 2000;

void TakeLevelChangeSpeed() {
  if (mcp.mach_select) return FollowSelectedMach();
  throttles.at_spd_tgt = ReadAutopilotAirspeedLock();
}

void Climb(double to_go) {
  TakeLevelChangeSpeed();
  // At exactly 2,000 ft to go neither test holds, and the thrust mode stays as it was.
  if (to_go < kFullThrustBeyondFt) RequestAtMode(AtMode::ThrClimbing);
  if (to_go > kFullThrustBeyondFt) RequestAtMode(AtMode::ThrRef);
}

void Descend() {
  if (!autoflight.ap_engaged) return RequestAtMode(AtMode::Idle);
  TakeLevelChangeSpeed();
  if (autoflight.at_mode_int != AtMode::Hold) RequestAtMode(AtMode::ThrDescending);
}

void LevelOff() {
  // Until the selected altitude has rested the capture is refused and the mode stays, so a later
  // run tries again.
  if (!CaptureSelectedAltitude(LimitMagnitude(ReadVerticalSpeedFpm(), 1200))) return;
  if (autoflight.ap_engaged) return EngageSpeedMode();
  if (ReadNamed(kAtModeClicked) == static_cast<int>(AtKey::Disconnect)) WriteNamed(kAtModeClicked, 0);
  SetAtMode(AtMode::Spd);
}

}  // namespace

void ProtectIfSettled() {
  if (schedule.settle_seconds > 20 || !autoflight.ap_engaged) SetEnvelopeProtection(true);
}

void WatchSpeedEnvelope() {
  const double airspeed = ReadIndicatedAirspeed();
  if (airspeed > envelope.v_max + 20 || ReadMach() > 0.91 || airspeed < envelope.v_min - 8) ProtectIfSettled();
}

double SelectedSpeedLimited(double within_limits) {
  return SelectedSpeedLimited(ReadAutopilotAirspeedLock(), within_limits);
}

double SelectedSpeedLimited(double selected, double within_limits) {
  // With `v_max` at 250, a selected 248 gives 245, while a selected 240 above `v_min` gives
  // `within_limits`, not 240 itself.
  if (selected > envelope.v_max - 5) return envelope.v_max - 5;
  return selected < envelope.v_min ? envelope.v_min : within_limits;
}

double TogaSpeed() { return std::max(autoflight.v2_spd, envelope.v_min) + 20; }

double VerticalSpeedOnPath(double degrees) { return SinDeg(degrees) * ReadGroundSpeedFpm(); }

void ShowVerticalSpeedTarget() { SendKeyEvent(KeyEvent::DialClimbRate, Truncate(vertical.vs_tgt)); }

bool ContinueLevelChange() {
  CountSelectedAltitudeRest();
  if (IsInCaptureBand()) {
    LevelOff();
    // False even when the capture was refused, so FLCH's last pitch command stands meanwhile.
    return false;
  }
  const double to_go = ReadAutopilotAltitudeLock() - ReadIndicatedAltitude();
  if (to_go > 0) {
    Climb(to_go);
  } else {
    Descend();
  }
  return true;
}

}  // namespace k40::fbw
