#include "fbw/autoflight/lateral/final_course.h"

#include <algorithm>
#include <cmath>

#include "fbw/autoflight/lateral/steering.h"
#include "fbw/autoflight/state.h"
#include "fbw/readers.h"
#include "platform/key_events.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr double kNeedleStop = 127;
constexpr double kNeedleAlive = 126;
constexpr double kCaptureSignal = 200;
constexpr double kTrackingSignal = 100;
constexpr double kStationAheadDegrees = 120;
constexpr double kInterceptDegrees = 30;
constexpr double kRolloutArmsBelowFt = 1500;

struct TrackingGains {
  double mean_limit;
  double integral_limit;
  double integral;
  double rate;
};
constexpr TrackingGains kAutopilotLoc = {kNeedleAlive, 1000, 0.0012, 73};
constexpr TrackingGains kAutopilotFac = {kNeedleStop, 300, 0.002, 40};
constexpr TrackingGains kDirector = {kNeedleStop, 300, 0.001, 70};

SlotRingAverage loc_dev_history;
[[maybe_unused]] const bool kept = start_values.Keep(loc_dev_history);

// The mean's rate over a long span is carried on to where real time's stands (RateOverRuns): at 16x half a second
// behind, the law damped the swing on the beam later than real time does.
double RateLead(double rate, Span span) {
  if (!span.Moved()) return 0;
  const double runs_before = lateral.loc_dev_rate.RunsBefore();
  const double flown_before = lateral.loc_dev_rate.FollowsOn() ? lateral.loc_dev_runs_flown : 0;
  lateral.loc_dev_runs_flown = flown_before + span.runs;
  const double lead = lateral.loc_dev_rate.Lead(rate, span);
  // Nor is a change from a mean that still held the second before the law took over: it moved as the law's readings
  // took the place of the older ones, not with the needle. Carried on, the mean's filling after the capture put a long
  // frame's bank command at its limit, and the wheel went to 53 % of its travel where real time's goes to 11 %.
  if (flown_before - runs_before < kTicksPerSecond) return 0;
  return lead;
}

double BankForNeedle(double needle, const TrackingGains& gains, Span span) {
  const double loc_dev_avg = LimitMagnitude(loc_dev_history.AddReadingOverASecond(needle), gains.mean_limit);
  const double change = loc_dev_avg - lateral.loc_dev_prev;
  lateral.loc_dev_prev = loc_dev_avg;
  const double loc_dev_rate = span.PerRun(change) + RateLead(span.PerRun(change), span);
  // Each run of the span adds the mean as it stood at the run's end, on its way from the last frame's: a long frame
  // that added its last mean for all of its runs would sum half a frame ahead, a stiffer law at 16x, whose swing on
  // the beam leads real time's.
  const double over_span = span.Moved() ? span.OverRuns(loc_dev_avg) - change * (span.runs - 1) / 2 : 0;
  lateral.loc_dev_integral = LimitMagnitude(lateral.loc_dev_integral + over_span, gains.integral_limit);
  return -gains.integral * lateral.loc_dev_integral - (0.13 * loc_dev_avg + gains.rate * loc_dev_rate);
}

double CommandApproachBank(double bank) {
  return lateral.bank_cmd = LimitMagnitude(LimitMagnitude(bank, 25), 0.025 * ReadHeightOverGroundFeet());
}

double BearingToStation() { return Wrap360(ReadMagneticTrack() + ReadNav1RelativeBearing()); }
bool IsStationAhead() { return std::abs(ReadNav1RelativeBearing()) < kStationAheadDegrees; }

// A steep intercept is taken before the needle leaves its stop.
bool IsWithinReach(double needle_limit) {
  const bool closing = std::abs(0.1 * ReadNav1RelativeBearing()) > std::abs(ian.ian_course_offset);
  return (std::abs(ReadNav1LocalizerNeedle()) < needle_limit || closing) && IsStationAhead();
}

// A capture on the ground roll disconnects the autopilot instead.
bool Capture(LatMode mode) {
  if (ReadIndicatedAirspeed() <= 80) {
    SetAutopilotEngaged(false);
    SetLatMode(LatMode::None);
    return false;
  }
  SetLatArmed(LatMode::None);
  SetLatMode(mode);
  return true;
}

void RevertToTrackSelect() {
  SetLatArmed(autoflight.lat_mode);
  SetLatMode(LatMode::TrkSel);
}

// The window takes the track flown so far, so that TRK SEL goes straight on until the beam is found again.
void LoseLocalizer() {
  SendKeyEvent(KeyEvent::DialHeading, Round(Wrap360(ReadMagneticTrack())));
  RevertToTrackSelect();
}

void EndLateralMode() {
  SetLatMode(LatMode::None);
  SetLatArmed(LatMode::None);
}

void TrackLocalizer(double needle, Span span) {
  const double bank = BankForNeedle(needle, kAutopilotLoc, span);
  const double off_nose = ReadNav1RelativeBearing();
  const bool steep_enough = (bank < 0 && off_nose < -20 && needle > 0) || (bank > 0 && off_nose > 20 && needle < 0);
  BankToRollCommand(CommandApproachBank(steep_enough ? 0 : bank), span);
}

bool HasFinalApproachCourse(double needle_limit) {
  return ian.fmc_ian_appr && std::abs(ian.ian_fac_needle) < needle_limit;
}

// The intercept holds the track until the needle comes alive. On a long frame a needle that has left its stop comes
// alive within the first of real time's runs over the frame's hold (on the approach to 28L it moves a unit in 3.5
// runs), and they fly the needle's law from there: flown on the intercept from the frame's one reading, the frame that
// captured the localizer at 16x held the wings rolling away from the beam over its hold (2.7 degrees of bank commanded,
// the wheel at 88) where real time's runs hold them level, and so at 4x on 6 frames (the wheel at 84 against 99).
bool IsNeedleAlive(double needle) { return std::abs(needle) < (FramesAreLong() ? kNeedleStop : kNeedleAlive); }

}  // namespace

void CaptureLocalizer() {
  ian.dest_rwy_trk = BearingToStation();
  ian.ian_course_offset = Wrap180(ReadNav1Course() - ian.dest_rwy_trk);
  if (ReadNav1Distance() > 1) ian.ian_course_offset *= ReadNav1Distance() / 10;

  if (ian.fmc_ian_appr) return SetLatArmed(LatMode::Fac);
  if (ReadNav1SignalStrength() <= kCaptureSignal || !IsWithinReach(kNeedleAlive)) return;
  if (Capture(LatMode::Loc)) SendKeyEvent(KeyEvent::DialHeading, Truncate(ReadNav1Course()));
}

// Armed, the localizer's needle is seen on every frame, so that the mean that its laws take from the capture on starts
// on the way from where the frame before left it. Taken from the first frame's needle for all of that frame's runs, at
// real time on 3 frames a second the mean moved on by 0.24 a run in the frame that left those runs out of the second,
// where real time's moves on by 0.28: the bank came 2.9 degrees short of real time's, and with that step carried on
// into the next frame 1.1 degrees past it, and the wheel rolled onto the beam a frame late and then past real time's.
void SeeLocalizerNeedle() { loc_dev_history.SeeReading(ReadNav1LocalizerNeedle()); }

void FlyLocalizer(Span span) {
  if (IsOnGround()) {
    SetLatMode(LatMode::Rollout);
    return SetLatArmed(LatMode::None);
  }
  const double needle = ReadNav1LocalizerNeedle();
  if (ReadNav1SignalStrength() > kTrackingSignal && (std::abs(needle) < kNeedleStop || IsStationAhead())) {
    if (ReadHeightOverGroundFeet() < kRolloutArmsBelowFt) SetLatArmed(LatMode::Rollout);
    if (IsNeedleAlive(needle)) return TrackLocalizer(needle, span);
    TrackToRollCommand(BearingToStation() + std::copysign(kInterceptDegrees, needle), span);
  } else {
    LoseLocalizer();
  }
  lateral.loc_dev_integral = 0;
}

void DirectLocalizer(Span span) {
  if (IsOnGround()) {
    if (ReadLongitudinalSpeedKnots() < 60) EndLateralMode();
    return;
  }
  if (ReadNav1SignalStrength() <= kTrackingSignal || !IsWithinReach(kNeedleStop)) return LoseLocalizer();
  if (autoflight.lat_armed == LatMode::Rollout) SetLatArmed(LatMode::None);
  director.fd_bank_cmd = CommandApproachBank(BankForNeedle(ReadNav1LocalizerNeedle(), kDirector, span));
}

void CaptureFinalApproachCourse() {
  if (HasFinalApproachCourse(kNeedleAlive)) Capture(LatMode::Fac);
}

void FlyFinalApproachCourse(Span span) {
  if (!HasFinalApproachCourse(kNeedleStop)) {
    SetEnvelopeProtection(false);
    return RevertToTrackSelect();
  }
  const double fac_course_error = Wrap180(ian.dest_rwy_fac - ReadMagneticTrack());
  BankToRollCommand(
      CommandApproachBank(2.5 * BankForNeedle(ian.ian_fac_needle, kAutopilotFac, span) - 0.4 * fac_course_error), span);

  // There is no automatic landing from this approach: the protection's caution tells the pilot to take over.
  const double height = ReadHeightOverGroundFeet();
  if (height > 10 && height < 50) SetEnvelopeProtection(true);
  if (height < 10) SetEnvelopeProtection(false);
}

void DirectFinalApproachCourse(Span span) {
  if (ReadHeightOverGroundFeet() <= 50) return EndLateralMode();
  if (!HasFinalApproachCourse(kNeedleStop)) return RevertToTrackSelect();
  director.fd_bank_cmd = CommandApproachBank(BankForNeedle(ian.ian_fac_needle, kDirector, span));
}

}  // namespace k40::fbw
