#include "fbw/autoflight/vertical/pitch_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fbw/autoflight/state.h"
#include "fbw/autoflight/vertical/altitude_capture.h"
#include "fbw/autoflight/vertical/vnav.h"
#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/laws/flaps.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "fbw/schedule.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr double kCaptureWithinFt = 1800;
constexpr double kHoldWithinFt = 70;
constexpr double kSmallSpeedErrorKt = 9;
constexpr double kVerticalSpeedErrorLimitFpm = 1500;  // in each run of the V/S law

struct VerticalSpeedGains {
  double integral;
  double change;
  double overall;
};

VerticalSpeedGains ScheduledVerticalSpeedGains() {
  const double altitude = ReadIndicatedAltitude();
  if (altitude > 24800) {
    const HighVerticalSpeedGains& high = RowForRate(kHighVerticalSpeedGains, LawsRate());
    return {0.003, high.change, high.overall};
  }
  if (altitude > 14800) return {0.003, 0.24, 0.8};
  if (altitude > 7800) return {0.003, 0.2, 1.0};
  return {0.009, 0.2, 1.2};
}

double LimitForAutopilot(double command, double above_250_kt, double above_200_kt) {
  if (!autoflight.ap_engaged) return command;
  const double airspeed = ReadIndicatedAirspeed();
  if (airspeed > 250) return LimitMagnitude(command, above_250_kt);
  return LimitMagnitude(command, airspeed > 200 ? above_200_kt : 0.7);
}

bool IsSmall(double spd_err) { return std::abs(spd_err) < kSmallSpeedErrorKt; }

double SpeedError(double knots, double airspeed) { return std::clamp(knots - airspeed, -20.0, 25.0); }

// The speed flown to on the elevator in its last run and the airspeed that run read, and the step in which the modules
// last selected a speed.
double speed_flown_to = 0;
double airspeed_flown_at = 0;
std::int64_t speed_flown_at_tick = kNeverFlown;
std::int64_t speed_selected_at_tick = kNeverFlown;
[[maybe_unused]] const bool speed_kept =
    start_values.Keep(speed_flown_to, airspeed_flown_at, speed_flown_at_tick, speed_selected_at_tick);

bool SpeedFlownInTheFrameBefore() { return speed_flown_at_tick == schedule.ticks_flown - schedule.frame.ticks; }

// The runs of the span that were flown to the speed of the run before. A speed that the modules select goes into the
// window at the end of the frame, in the step that flies the frame's runs, and only the last of them is flown to it, as
// the run that selects it at real time: at 16x the frame that selected the initial climb speed took all its sixteen
// runs at the new speed's error, and the sum fell 858 where real time's falls 47. A speed that the crew selects
// reached the window before the host flew the frame, and counts whole.
double RunsFlownToTheSpeedBefore(double knots, Span span) {
  const bool selected_in_this_step = speed_selected_at_tick == schedule.ticks_flown;
  if (span.runs <= 1 || !selected_in_this_step || !SpeedFlownInTheFrameBefore() || speed_flown_to == knots) return 0;
  return span.runs - 1;
}

double SpeedIntegralLimit(double spd_err) { return std::abs(spd_err) > kSmallSpeedErrorKt ? 800 : 2500; }

// Adds the runs of the span from `first` to `last` to the sum at the frame's error, each under the limit that real
// time's run would set: by the error of the airspeed that it would read, on the straight way from the airspeed that
// the run before read to this frame's. The runs under one limit are added together, so that a frame whose way stays on
// one side of the band's edge adds as it always did. Under the frame's limit alone, a frame whose error came within the
// small error's band added all its runs under the band's wider limit: at 2x on 3 frames a second, in FLCH's climb
// towards 280 kt, the frame whose speed came within 9 kt took the sum from 800 to 1,066, where real time's runs before
// the band's edge stood at 800 and the frame's last two took it to 889 (888.5 now).
void AddToSpeedIntegral(double knots, double airspeed, double first, double last, Span span) {
  const double spd_err = SpeedError(knots, airspeed);
  const double before = SpeedFlownInTheFrameBefore() ? airspeed_flown_at : airspeed;
  const auto limit_at = [&](double run) {
    return SpeedIntegralLimit(SpeedError(knots, before + (airspeed - before) * run / span.runs));
  };
  double from = first;
  while (from < last) {
    const double limit = limit_at(std::min(std::floor(from) + 1, last));
    double to = std::min(std::floor(from) + 1, last);
    while (to < last && limit_at(std::min(to + 1, last)) == limit) to = std::min(to + 1, last);
    vertical.spd_integ = LimitMagnitude(vertical.spd_integ + 5 * spd_err * (to - from), limit);
    from = to;
  }
}

// The speed's trend over the last simulated second, kept on every frame. Each frame's reading stands for the whole of
// its frame, so that at 16x the mean leans to the frame's last reading. Taken on the straight way from the reading
// before, the mean that real time's readings would give, it damps half a second later, and the climb on the autopilot
// rings: from 7 to 14 s after the engagement the pitch swings by 0.76 degrees at 16x and 0.15 at 4x on 6 frames,
// against real time's 0.36 (0.25 and 0.03 as it is).
SlotRingAverage speed_trend_history;
double speed_trend_over_a_second = 0;  // ft/s2
[[maybe_unused]] const bool kept = start_values.Keep(speed_trend_history, speed_trend_over_a_second);

// The trend that damps a speed flown on the elevator. When frames are long, VNAV SPD's climb command is flown in the
// frame that read the speed, and held over the next (fbw/cycle.h): the trend of the frame's last instant carried the
// elevator's own pull into that command, and the loop rang from one frame to the next, at 2x on 3 frames a second the
// pitch swinging by 2 to 5 degrees every other frame at 250 kt. There it takes the trend over the last simulated
// second, as the laws take the pitch rate. That mean stands some half a second behind the frame's end, so a frame no
// longer than that is damped by its own reading, as real time is: at 1x on 3 frames a second the mean let the climb's
// speed run on through the acceleration at 10,000 ft, 0.17 kt fast of real time's, and the capture of 316 kt pitched
// up early for it.
constexpr SimSeconds kSpeedTrendMeanLag = 0.5_sim_s;
double SpeedTrendToDamp() {
  if (ThisFrame().Simulated() > kSpeedTrendMeanLag && autoflight.ap_engaged && VnavSpeedClimbs())
    return speed_trend_over_a_second;
  return ReadSpeedTrend();
}

double SpeedErrorTerms(double spd_err) {
  return IsSmall(spd_err) ? 0.62 * spd_err + 0.0027 * vertical.spd_integ : 0.48 * spd_err + 0.0019 * vertical.spd_integ;
}

// Speed is never bought by flying away from the selected altitude: the demand fades as the aircraft comes level.
double KeepTowardsSelectedAltitude(double command) {
  const double to_go = ReadAutopilotAltitudeLock() - ReadIndicatedAltitude();
  const double vs = ReadVerticalSpeedFpm();
  if (to_go > 0 && vs > 0 && vs < 1000 && command < 0) return std::min(0.0, (vs - 400) * command / 600);
  if (to_go < 0 && vs < 0 && vs > -1000 && command > 0) return std::max(0.0, (-vs - 200) * command / 800);
  return command;
}

double SpeedCommand(double spd_err) {
  const double trend = SpeedTrendToDamp();
  const double command = IsSmall(spd_err) ? (SpeedErrorTerms(spd_err) - 7.1 * trend) * -0.18
                                          : (SpeedErrorTerms(spd_err) - 5.5 * trend) * -0.13;
  if (autoflight.env_prot) return LimitMagnitude(command, 0.8);
  return LimitForAutopilot(KeepTowardsSelectedAltitude(command), 0.6, 0.65);
}

void NoteSpeedFlown(double knots, double airspeed, Span span) {
  if (!span.Moved()) return;
  speed_flown_to = knots;
  airspeed_flown_at = airspeed;
  speed_flown_at_tick = schedule.ticks_flown;
}

// Never steeper than the aircraft was flying when the capture began: when frames are long, at real time's first tick
// within the band, and not at the frame's end, by which a descent into the band may have shallowed.
double CaptureRate(double alt_err) {
  double& start = vertical.capture_start_vs;
  start = LimitMagnitude(start == 0 ? VerticalSpeedAtCaptureEntry(alt_err) : start, 1200);
  const double rate = 1.9 * alt_err + std::copysign(300, alt_err);
  if (alt_err > 0) return start > 50 ? std::min(rate, start) : rate;
  return start < -50 ? std::max(rate, start) : rate;
}

// Each run of the altitude hold adds its error to the sum, and takes its target from the sum as it then stands. A long
// frame's run stands for all the runs of its span: its target is the mean of theirs, each on the sum as its run left
// it, with the error and the vertical speed that the frame read, and the rate's damping. Taken on the sum as the last
// of them left it, the frame's target at 16x stood 0.15 ft/min off their mean for each foot of error once the sum had
// come off its limit.
double HoldRate(double alt_err, Span span) {
  vertical.capture_start_vs = 0;
  const double sum_before = vertical.alt_integ;
  const double damping = RowForRate(kAltitudeHoldDamping, LawsRate()).damping;
  const auto target_after = [&](double runs) {
    vertical.alt_integ = LimitMagnitude(sum_before + 2 * alt_err * runs, 1200);
    return LimitMagnitude(0.022 * vertical.alt_integ + alt_err - damping * ReadVerticalSpeedFpm(), 80);
  };
  if (span.runs <= 1) return target_after(span.runs);
  const double whole_runs = std::floor(span.runs);
  double targets = 0;
  for (double run = 1; run <= whole_runs; ++run) targets += target_after(run);
  targets += (span.runs - whole_runs) * target_after(span.runs);
  return targets / span.runs;
}

double ReferenceHoldRate(double alt_err) {
  const double error = vertical.alt_hold_ref - ReadIndicatedAltitude();
  vertical.alt_integ = LimitMagnitude(error + alt_err, 800);
  const double divisor = ReferenceHoldDivisor();
  const double trim = 0.02 * vertical.alt_integ - 0.06 * ReadVerticalSpeedFpm();
  if (std::abs(error) > kHoldWithinFt) return LimitMagnitude((2 * error + trim) / divisor, 1000);
  return LimitMagnitude((error + trim) / divisor, 100);
}

// High thrust that is not climbing does not lower the nose, and low thrust that is not descending does not raise it.
bool PitchOpposesThrust() {
  const double command = autoflight.ap_engaged ? autoflight.pitch_cmd : pilot.stick_pitch_command;
  const double n1 = ReadEngineN1(Side::Left);
  const double vs = ReadVerticalSpeedFpm();
  return (n1 > 70 && vs < 100 && command < 0) || (n1 < 50 && vs > -100 && command > 0);
}

struct V2Line {
  int flap_degrees;
  double knots_per_kg;
  double knots;
};
constexpr V2Line kV2Lines[] = {
    {5, 0.000412, 74.43},  {10, 0.0004, 74.43},  {15, 0.000384, 74.43},
    {17, 0.000382, 74.43}, {18, 0.00038, 74.43}, {20, 0.0004, 66.67},
};

// The V/S law's error in a run that is handed `feet_per_minute`.
double VerticalSpeedError(double feet_per_minute) {
  return LimitMagnitude(feet_per_minute - ReadVerticalSpeedFpm(), kVerticalSpeedErrorLimitFpm);
}

double V2Correction() {
  const double altitude = ReadIndicatedAltitude();
  const Breakpoint by_temperature[] = {
      {0, -0.000172 * altitude - 0.14},
      {20, altitude < 2000 ? 0 : -0.00025 * altitude},
      {40, -0.000293 * altitude - 0.53},
  };
  return Interpolate(by_temperature, ReadOutsideAirTemp());
}

}  // namespace

double VerticalSpeedToPitchCommand(double feet_per_minute, Span span) {
  const double vs_err = VerticalSpeedError(feet_per_minute);
  const double vs_err_change = span.PerRun(vs_err - vertical.vs_err_prev);
  vertical.vs_err_prev = vs_err;
  vertical.vs_integ = LimitMagnitude(vertical.vs_integ + span.OverRuns(vs_err), 8000);
  const VerticalSpeedGains gains = ScheduledVerticalSpeedGains();
  const double sum = gains.integral * vertical.vs_integ + 1.4 * vs_err + gains.change * vs_err_change;
  return LimitForAutopilot(sum / 4000 * gains.overall, 0.5, 0.6);
}

double VerticalSpeedTargetOverRuns(double one_run_fpm, double other_runs_fpm, Span span) {
  if (span.runs <= 1 || one_run_fpm == other_runs_fpm) return one_run_fpm;
  const double mean_error =
      (VerticalSpeedError(one_run_fpm) + VerticalSpeedError(other_runs_fpm) * (span.runs - 1)) / span.runs;
  return ReadVerticalSpeedFpm() + mean_error;
}

double AirspeedToPitchCommand(double knots, Span span) {
  const double airspeed = ReadIndicatedAirspeed();
  const double spd_err = SpeedError(knots, airspeed);
  const double runs_before = RunsFlownToTheSpeedBefore(knots, span);
  // FLCH flies the speed window, which only the crew moves while it flies.
  const bool crew_selected =
      autoflight.vert_mode == VertMode::FlchSpd && speed_selected_at_tick != schedule.ticks_flown;
  if (span.runs > 1 && crew_selected && SpeedFlownInTheFrameBefore() && speed_flown_to != knots) {
    autoflight.pitch_cmd_stepped_tick = schedule.ticks_flown;
    autoflight.pitch_cmd_share_before_step = 0;
  }
  AddToSpeedIntegral(speed_flown_to, airspeed, 0, runs_before, span);
  AddToSpeedIntegral(knots, airspeed, runs_before, span.runs, span);
  NoteSpeedFlown(knots, airspeed, span);
  return SpeedCommand(spd_err);
}

double AirspeedToPitchCommand(double before, double knots, double share_before, Span span) {
  const double airspeed = ReadIndicatedAirspeed();
  const double runs_before = span.runs * share_before;
  if (span.runs > 1 && share_before < 1) {
    autoflight.pitch_cmd_stepped_tick = schedule.ticks_flown;
    autoflight.pitch_cmd_share_before_step = share_before;
  }
  AddToSpeedIntegral(before, airspeed, 0, runs_before, span);
  const double command_before = SpeedCommand(SpeedError(before, airspeed));
  AddToSpeedIntegral(knots, airspeed, runs_before, span.runs, span);
  NoteSpeedFlown(knots, airspeed, span);
  const double command = SpeedCommand(SpeedError(knots, airspeed));
  return command + (command_before - command) * share_before;
}

void NoteSpeedSelectedInThisStep() { speed_selected_at_tick = schedule.ticks_flown; }

void RecordSpeedTrend() { speed_trend_over_a_second = speed_trend_history.AddOverASecond(ReadSpeedTrend()); }

double AltitudeToVerticalSpeedCommand(double feet, Span span) {
  const double alt_err = feet - ReadIndicatedAltitude();
  if (std::abs(alt_err) >= kCaptureWithinFt || !SelectedAltitudeHasRested()) {
    vertical.altitude_law = AltitudeLaw::Reference;
    return vertical.vs_tgt = ReferenceHoldRate(alt_err);
  }
  vertical.alt_hold_ref = ReadIndicatedAltitude();
  vertical.altitude_law = std::abs(alt_err) > kHoldWithinFt ? AltitudeLaw::Capture : AltitudeLaw::Hold;
  return vertical.vs_tgt =
             vertical.altitude_law == AltitudeLaw::Capture ? CaptureRate(alt_err) : HoldRate(alt_err, span);
}

double TogaPitchTarget(double knots, Span span) {
  const double spd_err = LimitMagnitude(knots - ReadIndicatedAirspeed(), 25);
  vertical.spd_integ = LimitMagnitude(vertical.spd_integ + span.OverRuns(spd_err), 1000);
  const double toga_pitch_step = PitchOpposesThrust() ? 0 : (SpeedErrorTerms(spd_err) - 5.1 * ReadSpeedTrend()) * -0.1;
  const double pitch = ReadPitchAttitude();
  const double short_of_stall = 0.44 * (37 - ReadToken(Token::StallMargin) / 25000 * 80) + pitch + 3;
  return std::max(pitch - (autoflight.ap_engaged ? 1 : 4) * toga_pitch_step, short_of_stall);
}

double TakeoffSafetySpeed(double weight_kg, int flap_degrees) {
  const auto line = std::ranges::find(kV2Lines, flap_degrees, &V2Line::flap_degrees);
  if (line == std::end(kV2Lines)) return 0;
  return std::floor(line->knots_per_kg * weight_kg + line->knots + V2Correction() + 0.5);
}

void UpdateTakeoffSafetySpeed() {
  if (const auto flap = TakeoffFlapSetting()) autoflight.v2_spd = TakeoffSafetySpeed(ReadTotalWeight() * 0.4535, *flap);
}

}  // namespace k40::fbw
