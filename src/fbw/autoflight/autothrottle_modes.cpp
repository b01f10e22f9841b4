#include "fbw/autoflight/autothrottle_modes.h"

#include <algorithm>
#include <optional>

#include "fbw/autoflight/autoflight.h"
#include "fbw/autoflight/state.h"
#include "fbw/autoflight/vertical/pitch_commands.h"
#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/laws/speed_envelope.h"
#include "fbw/readers.h"
#include "interface/engines.h"
#include "platform/key_events.h"

namespace k40::fbw {
namespace {

constexpr double kClimbChangeoverMach = 0.84;
constexpr double kDescentChangeoverKt = 310;
constexpr double kDefaultAccelerationFt = 3000;

bool HasVnavSpeed() {
  constexpr double kSpeedNotComputed = 990;
  return guidance.vnav_spd_kept != kNoVnavSpeed && guidance.vnav_spd_kept != kSpeedNotComputed;
}

void SwitchWindowAutomatically(bool to_mach) {
  SetMachSelect(to_mach);
  mcp.mach_auto = to_mach;
}

void ChangeOverToMach() {
  throttles.at_spd_tgt = AirspeedOfMach(ReadAutopilotMachLock());
  const double mach = DivideOr(ReadAutopilotAirspeedLock() * ReadMach(), ReadIndicatedAirspeed(), ReadMach());
  if (Truncate(mach * 100) != Truncate(ReadAutopilotMachLock() * 100)) {
    SendKeyEvent(KeyEvent::DialMach, Truncate(mach * 100));
  }
  SwitchWindowAutomatically(true);
}

void SelectVnavMach() {
  const double knots = AirspeedOfMach(guidance.vnav_spd_kept);
  const double highest = envelope.vmo_target - 5;
  throttles.at_spd_tgt = knots > highest ? highest : std::max(knots, envelope.va_target);
  SelectSpeed(throttles.at_spd_tgt);
}

// Once for each takeoff, and only if the crew's own selection is not about right.
void SelectInitialClimbSpeed() {
  if (autoflight.v2_spd != 0) return;
  UpdateTakeoffSafetySpeed();
  const double v2 = autoflight.v2_spd;
  const double selected = ReadAutopilotAirspeedLock();
  if (v2 != 0 && (selected < v2 + 10 || selected > v2 + 25)) SelectSpeed(v2 + 15);
}

void SelectVnavSpdKnots(double knots) {
  if (knots >= envelope.va_target && knots < envelope.vmo_target) return SelectSpeed(knots);
  if (knots >= envelope.v_max) return SelectSpeed(envelope.v_max - 5);
  if (knots < (autoflight.ap_engaged ? envelope.va_target : envelope.v_min)) SelectSpeed(envelope.v_min);
}

void SelectVnavPthKnots(double knots) {
  const double limit = autoflight.ap_engaged ? envelope.vmo_target : envelope.v_max;
  const double least = ManoeuvreTargetForVnavPathSpeed();
  if (knots > least && knots < envelope.vmo_target) return SelectSpeed(knots);
  if (knots > limit - 5) return SelectSpeed(envelope.vmo_target - 5);
  if (knots < least) SelectSpeed(least);
}

}  // namespace

void SelectSpeed(double knots) {
  NoteSpeedSelectedInThisStep();
  SendKeyEvent(KeyEvent::DialSpeed, Truncate(knots));
}

double AirspeedOfMach(double mach) {
  return DivideOr(ReadIndicatedAirspeed() * mach, ReadMach(), ReadAutopilotAirspeedLock());
}

void FollowSelectedMach() {
  throttles.at_spd_tgt = AirspeedOfMach(ReadAutopilotMachLock());
  SelectSpeed(throttles.at_spd_tgt);
}

void RequestAtMode(AtMode mode) {
  if (AutothrottleArmed() && !autoflight.at_disc_int) SetAtMode(mode);
}

// MACH is left alone while the window shows Mach: it would come straight back, and its annunciation would flicker.
void ReturnToSpeedMode() {
  const bool holds_mach = autoflight.at_mode_int == AtMode::Mach && mcp.mach_select;
  if (autoflight.at_mode_int != AtMode::Off && !holds_mach) SetAtMode(AtMode::Spd);
}

void EngageSpeedMode() {
  SetAtDisconnected(false);
  SetAtMode(AtMode::Spd);
}

void WakeAutothrottleAtMinimumSpeed() {
  if (!IsDue(kWakeAutothrottle) || !AutothrottleArmed() || ReadIndicatedAirspeed() >= envelope.v_min - 2) return;
  if (ReadHeightOverGroundFeet() <= 100 || autoflight.vert_mode == VertMode::FlchSpd) return;
  if (autoflight.at_mode_int == AtMode::ThrRef || autoflight.at_mode_int == AtMode::Hold) return;
  if (envelope.va_target > ReadAutopilotAirspeedLock()) SelectSpeed(envelope.va_target);
  SetAtMode(AtMode::Spd);
}

ThrustLimit ThrustLimitForClimb() {
  constexpr double kEngineOutBelowN1 = 20;
  const bool engine_out = std::min(ReadEngineN1(Side::Left), ReadEngineN1(Side::Right)) < kEngineOutBelowN1;
  return engine_out ? ThrustLimit::Con : ThrustLimit::Clb;
}

void SelectThrustLimit(ThrustLimit limit) {
  thrust_limits.thrust_limit_mode = limit;
  WriteNamed(kThrustLimit, static_cast<int>(limit));
}

namespace {

// When time runs faster the climb's new speed, at 10,000 ft or a constraint, comes in the frame whose work is held over
// real time's copy of it, and is selected on every frame: the laws fly the speed before it up to real time's selection
// after that copy, some way into the held time, and the new one after it. At real time the speed is sent once a cycle
// and a new one first copied in that tick; flown over the whole of the held time, at 4x on 6 frames the speed at
// 10,000 ft was taken up 0.5 s of the climb before real time's, the elevator pushed over that much sooner, and the
// climb flew 24 ft lower for the next half minute.
void NoteNewClimbSpeedsTakeUp(double before) {
  if (!TimeRunsFaster() || !guidance.vnav_spd_copied_anew || ReadAutopilotAirspeedLock() == before) return;
  const std::optional<double> sent = FirstMomentAt(kCopySentGuidanceStep);
  if (!sent) return;
  double selected = *sent + 1;
  while (!kSelectVnavSpdSpeedSteps.Has((static_cast<int>(selected) % kStepsPerCycle + kStepsPerCycle) % kStepsPerCycle))
    ++selected;
  guidance.vnav_spd_selected_before = before;
  guidance.vnav_spd_taken_after_runs = std::max(selected - schedule.moment, 0.0);
}

}  // namespace

void SelectVnavSpdSpeed() {
  if (!IsDue(kSelectVnavSpdSpeed) || mcp.spd_intv || guidance.vnav_spd_kept == kNoVnavSpeed) return;
  if (guidance.accel_ht == 0) guidance.accel_ht = kDefaultAccelerationFt;
  if (ReadHeightOverGroundFeet() < guidance.accel_ht) return SelectInitialClimbSpeed();

  autoflight.v2_spd = 0;
  const bool in_mach = IsMachNumber(guidance.vnav_spd_kept);
  if (in_mach) {
    SelectVnavMach();
  } else if (HasVnavSpeed()) {
    const double before = ReadAutopilotAirspeedLock();
    SelectVnavSpdKnots(guidance.vnav_spd_kept);
    NoteNewClimbSpeedsTakeUp(before);
  }
  if (mcp.mach_select != in_mach) SwitchWindowAutomatically(in_mach);
}

namespace {

void SelectVnavPthSpeedNow() {
  const bool holds_mach = autoflight.at_mode_int == AtMode::Mach;
  if (IsMachNumber(guidance.vnav_spd_kept)) {
    SelectVnavMach();
    if (holds_mach || !AutothrottleArmed()) return;
    SwitchWindowAutomatically(true);
    return RequestAtMode(AtMode::Mach);
  }
  if (!holds_mach) ReturnToSpeedMode();
  if (HasVnavSpeed()) SelectVnavPthKnots(guidance.vnav_spd_kept);
  if (!holds_mach && !mcp.mach_select) return;
  SwitchWindowAutomatically(false);
  if (!autoflight.at_disc_int) SetAtMode(AtMode::Spd);
}

}  // namespace

// When frames pass several steps the frame whose work stands for real time's moment of the selection selects the
// speed, and its work is held over the time from its end, in which that moment lies some way in: the laws fly the speed
// before it up to the moment and the new one after it. Flown over the whole of the held time, at 16x the hold's speed
// was taken up nine ticks before real time's, and the elevator parted from real time's by 6 % of its range for almost
// three seconds; taken up at the steps that the frame passed, at real time on 3 frames a second it came up to five
// ticks after real time's.
void SelectVnavPthSpeed() {
  const bool held = TimeRunsFaster() || schedule.frame.ticks > 1;
  if (!(held ? AtMomentHeldFor(kSelectVnavPthSpeedStep) : AtStep(kSelectVnavPthSpeedStep)) || mcp.spd_intv) return;
  const double before = ReadAutopilotAirspeedLock();
  SelectVnavPthSpeedNow();
  const std::optional<double> moment = FirstMomentAt(kSelectVnavPthSpeedStep);
  if (!held || !moment || ReadAutopilotAirspeedLock() == before) return;
  guidance.vnav_spd_selected_before = before;
  guidance.vnav_spd_taken_after_runs = std::max(*moment - schedule.moment, 0.0);
}

SelectedSpeeds SelectedSpeedsOverFrame() {
  const double selected = ReadAutopilotAirspeedLock();
  const double after = guidance.vnav_spd_taken_after_runs;
  if (after <= 0 || !ClockMoved()) return {selected, selected, 0};
  return {guidance.vnav_spd_selected_before, selected, std::min(after / ThisFrame().runs, 1.0)};
}

void UpdateMachChangeover() {
  if (!IsDue(kMachChangeover) || InVnav()) return;
  const double vertical_speed = ReadVerticalSpeedFpm();
  if (vertical_speed > 100 && ReadMach() >= kClimbChangeoverMach && !mcp.mach_select && !mcp.mach_auto) {
    ChangeOverToMach();
  } else if (vertical_speed < -100 && ReadIndicatedAirspeed() <= kDescentChangeoverKt && mcp.mach_select &&
             mcp.mach_auto) {
    SwitchWindowAutomatically(false);
  }
  if (ReadMach() < kLeastSelectableMach && mcp.mach_select) SetMachSelect(false);
}

}  // namespace k40::fbw
