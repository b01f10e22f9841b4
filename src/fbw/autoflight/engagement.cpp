#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "fbw/autoflight/autoflight.h"
#include "fbw/autoflight/mcp/knobs.h"
#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "fbw/state/input_variables.h"
#include "interface/autoflight.h"
#include "interface/glareshield.h"
#include "interface/own_aircraft.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr double kLowestEngagementFt = 200;
constexpr double kLeastAutopilotSpeedKt = 60;
constexpr double kOverrideBeyond = 14000;  // axis units

// Values of ap_master_disconnect.
constexpr int kNoDisconnect = 0;
constexpr int kDisconnectRequested = 1;
constexpr int kDisconnected = 2;

bool IsDisengageBarDown() { return ReadNamed(kApDisengageBar) != 0; }
bool IsDisconnectRequested() { return ReadNamed(kApDisconnect) == kDisconnectRequested; }

void Engage() {
  if (!autoflight.ap_engaged) {
    PlayEffect(SoundEffect::PfApOn);
    autoflight.pitch_cmd = 0;  // what the flight director left there is not limited for flying
  }
  WriteNamed(kApDisconnect, kNoDisconnect);
  SetAutopilotEngaged(true);
  autoflight.ap_disconnect_state = ApDisconnectState::None;
  SetEnvelopeProtection(false);
  if (IsFlightDirectorOn()) return;
  SelectPresentVerticalSpeed();
  SetVertMode(VertMode::VerticalSpeed);
}

void ExplainRefusal() {
  if (ReadHeightOverGroundFeet() < kLowestEngagementFt) {
    ShowTip("Veltrane Tip: Autopilot engagement is prohibited below 200ft AGL.");
  } else if (IsDisengageBarDown()) {
    ShowTip("Veltrane Tip: Autopilot engagement is not possible when the Disengage Bar is pulled down.");
  }
  WriteNamed(kApDisconnect, kNoDisconnect);
}

void ReadEngageButtons() {
  const bool left = TakeMcpPress(kLeftApButton);
  const bool right = TakeMcpPress(kMcpRightApButton);
  if (!left && !right) return;
  if (ReadHeightOverGroundFeet() > kLowestEngagementFt && !IsDisengageBarDown() && flight_computers.pfc_normal) {
    Engage();
  } else if (left) {
    ExplainRefusal();
  }
}

bool PilotOverrides() {
  return std::max({std::abs(pilot.pilot_aileron), std::abs(pilot.pilot_elevator), std::abs(pilot.pilot_rudder)}) >
         kOverrideBeyond;
}

// An autoland's flare and rollout end the landing themselves at this speed, later in the same step or the next, and
// give no warning: nothing went wrong. Taking the autopilot here first would warn on some steps of the cycle only.
bool LandsItself() { return autoflight.vert_mode == VertMode::Flare || autoflight.lat_mode == LatMode::Rollout; }

bool MustDisconnect() {
  const bool too_slow = ReadIndicatedAirspeed() < kLeastAutopilotSpeedKt && !LandsItself();
  return !flight_computers.pfc_normal || too_slow || PilotOverrides() || IsDisconnectRequested() ||
         IsDisengageBarDown();
}

// The modes stay for the flight director.
void Disconnect() {
  SetAutopilotEngaged(false);
  SetEnvelopeProtection(false);
  WriteNamed(kApDisconnect, kDisconnected);
  autoflight.ap_disconnect_state = ApDisconnectState::Disconnected;
}

// A further request acknowledges the warning.
void WatchForDisconnect() {
  if (autoflight.ap_engaged && MustDisconnect()) {
    Disconnect();
  } else if (IsDisconnectRequested() && autoflight.ap_disconnect_state == ApDisconnectState::Disconnected) {
    autoflight.ap_disconnect_state = ApDisconnectState::Acknowledged;
  }
}

void ReadAutothrottleArmSwitches() {
  autoflight.at_arm = {ReadNamed(kAtArmedLeft) != 0, ReadNamed(kAtArmedRight) != 0};
  if (autoflight.at_mode_int == AtMode::Off) return SetAtDisconnected(autoflight.at_disc_int);
  SetAtDisconnected(!AutothrottleArmed());
  if (!AutothrottleArmed()) SetAtMode(AtMode::Off);
}

// The heading that the main module publishes changes at the waypoint. Taken on the two copy steps alone it would
// wait up to half a real second, eight seconds of flight at 16x, and the turn with it: it is copied at real time's
// moments of the flight, in the frame whose work stands for one, the main module sending it at its own. The main module
// sends it first in a frame, for moments up to the frame's end, and the copy stands for those after it, so that it
// never reads a heading sent for a later moment than its own: copied at the steps that it passed, a host at real time
// on 3 frames a second that passed the copy's step and then the main module's slot took the hold's entry up a third of
// a second early. Copied on every frame when time runs faster, a frame of 2x on 9 that stood for no copy took it up
// 0.22 s early.
bool IsLnavHeadingCopyDue() { return AtMomentHeldFor(kCopyGuidanceSteps); }

// The first copy step at or after `sent`, a moment as the frame's are counted, and before `before`.
std::optional<double> CopyStepFrom(double sent, double before) {
  for (double moment = std::ceil(sent - 1e-6); moment < before; ++moment) {
    if (kCopyGuidanceSteps.Has((static_cast<int>(moment) % kStepsPerCycle + kStepsPerCycle) % kStepsPerCycle)) {
      return moment;
    }
  }
  return std::nullopt;
}

// Real time's copy of a heading worked out for `sent`: the first copy step at or after it, and at the latest the
// frame's own first.
double RealTimesCopyAfter(double sent, double copied_at) { return CopyStepFrom(sent, copied_at).value_or(copied_at); }

// On a host at real time whose frames pass several steps, a heading sent for a moment whose copy at real time came
// before this frame's steps is taken up now, and not at the next copy step: at real time on 3 frames a second the
// climb's turn at a waypoint waited for it, and rolled up to 0.56 s after real time.
bool IsLnavHeadingCopyPassed() {
  const double moment_s = ReadNamed(kLnavHeadingMoment);
  if (TimeRunsFaster() || schedule.frame.ticks <= 1 || moment_s == kNoHeadingMoment) return false;
  if (ReadNamed(kLnavHeading) == guidance.lnav_hdg_kept) return false;
  const double sent_before_s = ReadSimTime().value - moment_s;
  if (sent_before_s < 0 || sent_before_s > 1) return false;
  const double sent = schedule.moment - sent_before_s * kTicksPerSecond;
  return RealTimesCopyAfter(sent, schedule.moment) < schedule.moment;
}

// A heading taken up at a moment some way into the time over which the frame's aileron is held is flown from that
// moment: flown over the whole of it, at 4x on 6 frames the hold's entry turn began 0.56 s before real time's. The
// moment is real time's copy after the one for which the main module worked the heading out, which it sends with it:
// at 16x the heading worked out for 62.67 s of the hold's entry comes in the frame held from 63.11 s, past real time's
// copy at 63.0 s, and flown from the frame's own copy step, 63.44 s, the roll began a third of a second late.
// The route's heading, worked out as the frame left the aircraft, has no moment of its own and is flown over the whole
// frame: flown from the frame's copy step, on every frame that brought a new one, the approach at 4x on 6 frames
// captured the localizer later than real time, and departed in 77 lines against 49.
// A new leg's heading that the main module sent ahead of its moment, from a frame that passed the waypoint before it,
// is taken up at real time's copy after that moment within the time that the frame's work is held over, and not at
// all in a frame that holds no such copy.
void CopyLnavHeading() {
  const double heading = ReadNamed(kLnavHeading);
  if (heading != guidance.lnav_hdg_kept) {
    const double sent_before_s = ReadSimTime().value - ReadNamed(kLnavHeadingMoment);
    const bool sent_ahead = ReadNamed(kLnavHeadingMoment) != kNoHeadingMoment && sent_before_s < 0;
    std::optional<double> copied_ahead;
    if (sent_ahead) {
      copied_ahead = CopyStepFrom(schedule.moment - sent_before_s * kTicksPerSecond, schedule.moments_to);
      if (!copied_ahead) return;
    }
    guidance.lnav_hdg_before = guidance.lnav_hdg_kept;
    if (copied_ahead) guidance.lnav_hdg_taken_after_runs = std::max(*copied_ahead - schedule.moment, 0.0);
    if (ReadNamed(kLnavHeadingMoment) != kNoHeadingMoment && sent_before_s >= 0 && sent_before_s <= 1) {
      const double copied_at = FirstMomentAt(kCopyGuidanceSteps).value_or(schedule.moment);
      const double sent = schedule.moment - sent_before_s * kTicksPerSecond;
      guidance.lnav_hdg_taken_after_runs = std::max(RealTimesCopyAfter(sent, copied_at) - schedule.moment, 0.0);
    }
  }
  guidance.lnav_hdg_kept = heading;
}

bool vnav_speed_copy_waits = false;  // for the frame after one that took the speed up before its copy
[[maybe_unused]] const bool copy_wait_kept = start_values.Keep(vnav_speed_copy_waits);

// The speed changes at 10,000 ft, at the changeover and at a hold: taken on the copy steps alone, at 16x it would wait
// up to 8 s of the climb. When time runs faster it is copied at real time's moments of the flight, in the frame that
// stands for one, and VNAV PTH takes it up at its own (SelectVnavPthSpeed): copied on every frame, it was taken up in
// the frame in which it changed, the hold's speed at 4x on 6 frames 0.72 s of the descent before real time, and the
// path shallowed that much sooner. A frame that stands for the take-up before the copy takes it up from the speed
// copied before, and copies in the next frame.
bool IsVnavSpeedCopyDue() {
  const std::optional<double> copy = FirstMomentAt(kCopyGuidanceSteps);
  const std::optional<double> take_up = FirstMomentAt(kSelectVnavPthSpeedStep);
  const bool taken_up_first = autoflight.vert_mode == VertMode::VnavPth && copy && take_up && *take_up < *copy;
  const bool due = std::exchange(vnav_speed_copy_waits, false) || (copy && !taken_up_first);
  vnav_speed_copy_waits = taken_up_first;
  return due;
}

// On a host at real time that keeps up the speed is copied at the copy's steps. On a slower host in VNAV PTH it is
// copied, as when time runs faster, at real time's moments of the steps that the frame's work is held over, and VNAV
// PTH takes it up at its own within the same time (SelectVnavPthSpeed): the main module sends it at the frame's end,
// and a copy at the steps that the frame passed read a speed sent at a later slot than its own. At real time on 3
// frames a second the frame that passed the take-up's step, then the copy's, and then the main module's slot took the
// hold's speed up in the frame in which it came, 0.72 s of the descent before real time, and the aircraft flew the
// path down to the hold up to 27 ft above real time's; taken up at the steps that the frame passed, it came up to five
// ticks after real time's, and the approach's path at 1x on 3 frames arrived 11 ft high at its level-off. Out of VNAV
// PTH it is copied at the steps that the frame passed: copied so in the climb too, the climb at real time on 3 frames
// a second parted from real time's thrust for a frame.
void CopyVnavSpeed() {
  const bool held = TimeRunsFaster() || (autoflight.vert_mode == VertMode::VnavPth && schedule.frame.ticks > 1);
  if (held) {
    if (!IsVnavSpeedCopyDue()) return;
    const double speed = ReadNamed(kVnavSpeed);
    guidance.vnav_spd_copied_anew = speed != guidance.vnav_spd_kept;
    guidance.vnav_spd_kept = speed;
    return;
  }
  const bool waited = std::exchange(vnav_speed_copy_waits, false);  // from a frame whose copy waited
  if (waited || AtStep(kCopyGuidanceSteps)) guidance.vnav_spd_kept = ReadNamed(kVnavSpeed);
}

void CopyPath() {
  guidance.vnav_vert_dev_kept = ReadNamed(kVnavVertDev);
  guidance.vnav_fpa_kept = ReadNamed(kVnavFpa);
}

}  // namespace

bool DisconnectOnRequest() {
  if (!autoflight.ap_engaged || !(IsDisconnectRequested() || IsDisengageBarDown())) return false;
  Disconnect();
  return true;
}

void UpdateEngagement() {
  if (std::exchange(mcp.lift_disengage_bar, false)) WriteNamed(kApDisengageBar, 0);
  if (AtStep(kReadAccelerationHeightStep) && ReadHeightOverGroundFeet() < 5000)
    guidance.accel_ht = ReadNamed(kAccelHeight);
  // A disconnect hands the controls back within a frame at every rate: taken at the four steps alone, the autopilot
  // would fly on up to four frames, three and a half seconds of flight at 16x.
  if (IsDue(kEngageAndDisconnect)) {
    ReadEngageButtons();
    WatchForDisconnect();
    ReadAutothrottleArmSwitches();
  }
  guidance.lnav_hdg_taken_after_runs = 0;
  guidance.vnav_spd_taken_after_runs = 0;
  guidance.vnav_spd_copied_anew = false;
  if (IsLnavHeadingCopyDue() || IsLnavHeadingCopyPassed()) CopyLnavHeading();
  if (TimeRunsFaster() ? AtMomentHeldFor(kCopyGuidanceSteps) : AtStep(kCopyGuidanceSteps)) CopyPath();
  CopyVnavSpeed();
}

}  // namespace k40::fbw
