#include "fbw/laws/pitch_law.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/laws/flaps.h"
#include "fbw/laws/speed_envelope.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "support/numbers.h"

namespace k40::fbw {
namespace {

constexpr double kProtectionAuthority = 0.8;  // the envelope is protected above it
constexpr double kSteepBank = 30;
constexpr double kFullAuthorityFt = 300;
constexpr double kAuthorityFromFt = 50;
constexpr double kAuthorityPerEighteenth = 0.01;  // of a simulated second: full authority from none in 5.5 s
constexpr double kFlareTermBelowFt = 18;
constexpr double kLeastSentChange = 10;  // from the position that the elevator holds
constexpr double kTargetPerRun = 0.39;   // degrees a second: the pitch target's most move

struct AirData {
  double airspeed_kt;
  double altitude_ft;  // indicated
};

// The authority by which the runs of a frame weigh the law's error, each by the one that the run before left: the one
// that the frame found, moved on by a share of the frame's rise a run (UpdateLawAuthority).
struct AuthorityOverFrame {
  double found;
  double rise;  // over the frame; none where the authority went at once, at some run that no frame knows
  double OfRun(double run, Span span) const { return found + rise * (run - 1) / span.runs; }
  double Mean(Span span) const { return span.runs <= 1 ? found : found + rise * (span.runs - 1) / (2 * span.runs); }
};

void UpdateSpeedStability(double airspeed) {
  constexpr double kFollowsAboveKt = 150;
  constexpr double kMaxMistrimKt = 50;
  double& reference = flight_computers.trim_ref_spd;
  // The reference follows the speed at real time's moments in the flight: once a real second, at 16x the speed could
  // run 16 s of the flight past the mistrim's bound.
  if (airspeed > kFollowsAboveKt && AtRealTimesMoment(kFollowTrimSpeedStep))
    reference = MoveToward(airspeed, reference, kMaxMistrimKt);
  pitch_channel.speed_term = LimitMagnitude((airspeed - reference) * 0.02, 1.3);
  pitch_channel.stick_gain = 1 + std::abs(pitch_channel.speed_term) * 0.5;
}

// Raises the nose, less and less from 10 to 20 degrees nose up, and stops the trim from fighting it.
double ProtectFromOverspeed(double airspeed, Span span) {
  double term = std::min((airspeed - envelope.v_max) * 0.2, 0.7);
  if (const double pitch = ReadPitchAttitude(); pitch < -10) term *= (pitch + 20) * 0.2;
  pitch_channel.speed_term = std::max(pitch_channel.speed_term, 0.0);
  if (flight_computers.trim_ref_spd < envelope.v_max) flight_computers.trim_ref_spd += span.OverRuns(1);
  return std::max(term, 0.0);
}

double ProtectEnvelope(double airspeed, Span span) {
  if (flight_computers.law_authority <= kProtectionAuthority) return 0;
  if (airspeed < envelope.v_min) return (airspeed - envelope.v_min) * 0.2;
  if (airspeed > envelope.v_max) return ProtectFromOverspeed(airspeed, span);
  return 0;
}

double ManualPitchTarget(double airspeed, Span span) {
  UpdateSpeedStability(airspeed);
  pitch_channel.envelope_term = ProtectEnvelope(airspeed, span);
  const double steep_turn_term = std::max(pitch_channel.bank_abs - kSteepBank, 0.0) * 0.1 * (360 - airspeed) / 160;
  return pitch_channel.speed_term + pilot.stick_pitch_command - steep_turn_term + pitch_channel.envelope_term;
}

// Elevator for a degree a second: negative, as nose up is. It falls with speed and height, and when frames are long:
// by the longest simulated frame of the last second, since the elevator worked out after a short frame is held over the
// next, which may be long (fbw/cycle.h). The pitch rate is measured over the frame's simulated length, so one gain
// serves every rate of time.
double PitchGain(const AirData& air) {
  constexpr double kFullGain = 13000;
  constexpr double kLeastGain = 2500;
  constexpr double kHighAltitudeFt = 15000;
  const double above_high_ft = air.altitude_ft - kHighAltitudeFt;
  const double speed_part = (air.airspeed_kt - 100) * 0.01;
  const double divisor = above_high_ft < 0 ? speed_part * 1.3 : (above_high_ft * 0.0003 + speed_part) * 1.6;
  // Below 100 kt the divisor is negative: the least gain applies, and the elevator never works backwards.
  const double gain = divisor == 0 ? kFullGain : std::clamp(kFullGain / divisor, kLeastGain, kFullGain);
  return -gain * std::min(ElevatorGainForHeldFrames(pitch_channel.frame_lengths),
                          ElevatorGainForHostFrames(schedule.frame.ticks, host_state.frame_rate));
}

// Flown by hand, the law is finer while the error stays within this band, and coarser beyond it.
constexpr double kFineErrorBand = 0.15;

// The law's error, its sum and its change a run, as a run ends.
struct PitchErrors {
  double error;
  double sum;
  double change;
};

// The pitch rate's error from its target as a frame ends, and the part of it that the pilot's stick moved in the frame.
struct RateErrors {
  double at_end;
  double from_stick;
};

double CombinePitchErrors(const PitchErrors& at, bool fine) {
  if (AutopilotFliesPitch()) return 0.5 * at.error + 0.04 * at.sum + 0.5 * at.change;
  if (fine) return 0.75 * at.error + 0.04 * at.sum + 0.5 * at.change;
  return 0.05 * at.error + 0.02 * at.sum + 0.25 * at.change;
}

// The runs of a frame, in their order, that end with the error within the fine band or beyond it, on the straight way
// from the frame before's error to this one's: a stretch of each, where the way goes into the band or out of it. A
// straight way crosses the band's two edges at most once each, so a frame has three stretches at most.
struct ErrorStretch {
  bool fine = false;
  double runs = 0;
};
struct ErrorStretches {
  std::array<ErrorStretch, 3> stretch;
  std::size_t count = 0;
  auto begin() const { return stretch.begin(); }
  auto end() const { return stretch.begin() + static_cast<std::ptrdiff_t>(count); }
};
ErrorStretches StretchesOfTheFrame(double error_before, double error, Span span) {
  ErrorStretches stretches;
  const double last = std::ceil(span.runs);
  for (double run = 1; run <= last; ++run) {
    const double at = run >= span.runs ? error : error_before + (error - error_before) * run / span.runs;
    const bool fine = std::abs(at) < kFineErrorBand;
    const double length = std::min(run, span.runs) - (run - 1);
    if (stretches.count == 0 || stretches.stretch[stretches.count - 1].fine != fine) {
      stretches.stretch[stretches.count++] = {fine, length};
    } else {
      stretches.stretch[stretches.count - 1].runs += length;
    }
  }
  return stretches;
}

// Real time's runs closed the pitch rate's error of 0.28 degrees a second, as the column was let go in the hands-off
// turn, to none in 14 runs, nearly on a straight way. Taken as closed by the next frame's end whatever its length, the
// error closed too soon on frames of 6 runs, and the angle of attack in the turn departed 8 % of its range at 1x on 3
// frames (none now).
constexpr double kRunsTheErrorClosesIn = 12;

// The host flies the next frame's runs on the elevator sent at this one's end, where real time's runs move the command
// on toward the law's, each from the one before, while the aircraft answers it: sent is their mean, with the error
// closing on the straight way from the one that this frame ends with to none in 12 runs. Sent at the frame end's
// command, the elevator stood half a frame behind real time's where the command moves: as the bank stopped after the
// hands-off turn's roll-in at 4x on 6 frames by up to 145 nose up and then 256 nose down, and the trim stood 7 % of its
// range from real time's for 67 s after the column was let go. Held at the frame end's error over the whole next
// frame, as if the aircraft did not answer, the mean ran on too far, and in the band of the frame's end where real
// time's runs had closed into the other: after the roll-out by the wheel the elevator swung from 225 below real time's
// mean to 364 above and 250 below, frame by frame. The law holds the pitch rate, and keeps the attitude that such a
// swing leaves: the vertical speed stood 90 ft/min below real time's 10 s later, and 110 above after the column was let
// go (35 and 45 now).
double CommandOverTheNextFrame(double error, double closing_a_run, double kept, double gain, Span span) {
  const PitchChannel& law = pitch_channel;
  double command = law.elev_cmd;
  double sum = law.pitch_integ;
  double flown = command;
  const double runs = std::ceil(span.runs);
  const double sign = error < 0 ? -1 : 1;
  const double change = LimitMagnitude(-sign * closing_a_run, 0.04);
  for (double run = 1; run < runs; ++run) {
    const double closing = sign * std::max(std::abs(error) - closing_a_run * run, 0.0);
    sum = LimitMagnitude(Span{1}.KeptSumOverRuns(sum, closing, kept), 50);
    const PitchErrors errors = {.error = closing, .sum = sum, .change = change};
    const double target = CombinePitchErrors(errors, std::abs(closing) < kFineErrorBand) * gain;
    command = MoveToward(command, target, std::abs(closing) * 400);
    flown += command;
  }
  return LimitMagnitude(flown / runs, kFullAxis);
}

// How far the error closes a run over the next frame: as it closed over this one, where the aircraft was bringing it
// back more slowly, and otherwise to none in 12 runs. In the hands-off turn's roll-out at 4x on 6 frames real time's
// runs closed the rate error by some 0.05 degrees a second a frame, from -0.253 to -0.205 and -0.147: taken to none in
// 12 runs, the mean crossed into the fine band a frame before real time's runs did, sent 97, 144 and 335 more nose
// down than their mean, and the pitch stood 0.17 degrees above real time's; the flight director's pitch departed 3 %
// of its range and the aft outflow valve 2 % forty seconds later, and the trim 8 % for 41 s after the thrust keys
// (the bar 2 % for 0.7 s now, the valve and the trim within real time's).
// An error that stood open at the frame before's end and was still opening at this one's, over a frame of up to 6
// runs and without a step of the stick, is held over the next frame: real time's runs carry it on before the elevator
// turns it. On real time's own hands-off turn, the errors of the 5 runs after each sixth stood 0.0041 degrees a second
// from the path so held, against 0.0086 from closing to none in 12 runs, and fell on the other side of the fine band's
// edge in 21 runs against 54; taken as closing, after the roll-out at 1x on 3 frames the angle of attack departed 5 %
// of its range for 5.7 s (none now). An error just opened from none, as by the column let go, closes in 12 runs as
// real time's did. Held over frames of 12 runs, where the path so held also lies nearer real time's, the hands-off
// turn's V/S texts on the displays and the HUD departed at 4x on 6 frames and 2x on 3 after the column was let go.
constexpr double kMostRunsAnOpeningErrorIsHeld = 6;

double ClosingARun(double error, double closed_a_run, bool carried_on, Span span) {
  const double in_twelve = std::abs(error) / kRunsTheErrorClosesIn;
  if (error * closed_a_run < 0) return std::min(std::abs(closed_a_run), in_twelve);
  return carried_on && span.runs <= kMostRunsAnOpeningErrorIsHeld ? 0 : in_twelve;
}

// The hand elevator that the host flies over the next frame's runs, from the command and sum that this frame leaves:
// real time's mean over them as the error closes, from the one that this frame ends with weighed by the authority of
// the next frame's first run. `rate_error_before` is the rate's error at the frame before's end.
void SendOverTheNextFrame(const RateErrors& rate_errors, double rate_error_before, const AuthorityOverFrame& authority,
                          double gain, Span span) {
  const double along = rate_errors.at_end - rate_errors.from_stick;
  const double kept = authority.OfRun(span.runs + 1, span);
  const double error = rate_errors.at_end * kept;
  const double closed_a_run = (along - rate_error_before) / span.runs * kept;
  const bool carried_on = rate_errors.from_stick == 0 && rate_error_before * along > 0;
  pitch_channel.elev_cmd_sent =
      CommandOverTheNextFrame(error, ClosingARun(error, closed_a_run, carried_on, span), kept, gain, span);
}

// The most runs of a frame over which the hand law is walked run by run. A frame of 12 runs is 4x on 6 frames a second
// and 2x on 3; at 16x on a host that keeps up, frames of 16 runs, the command that the walk leaves, real time's at the
// frame's end, is held over the next frame, 0.9 simulated seconds, and the loop answered worse than with the frame
// end's: walked, the hands-off turn's trim stood 64 % of its range from real time's for 124 s, against 16 % for 122 s;
// walked and sent as real time's mean over the next frame, the pitch swung across the fine band's edge after the
// turn, up to 0.77 degrees off real time's flown with the same bank, where the frame end's law so sent stays within
// 0.18.
constexpr double kMostRunsWalked = 12;

// The hand law over the runs of a long frame, each run at its own error on the straight way from the frame before's to
// this one's, weighed by the run's authority: its sum, its change, its band and its move toward its command, as real
// time's runs take them. Moved toward each band's command built from the frame end's error, sum and change, by the
// frame end's move limit, the command went astray near the band's edge, where the two bands' commands differ by some
// 700 a tenth of a degree a second: in the hands-off turn at 4x on 6 frames the flight director's pitch stood 6 % of
// its range from real time's for 14 s, and the trim 14 % for 105 s (6 % for 3 s and 7 % for 67 s now).
// The pilot's stick comes with the frame's end, where real time's last run takes it: the runs before it take the error
// on the straight way to the one that the frame would end with without the stick's step, since the pitch rate and the
// speed's part of the target move along the frame. Spread over the frame's runs, the column let go in the hands-off
// turn at 4x on 6 frames moved the command by eleven runs' moves more than real time's, which took one: 221 against
// real time's 555.
void WalkTheHandLaw(const RateErrors& rate_errors, const AuthorityOverFrame& authority, double gain, Span span) {
  PitchChannel& law = pitch_channel;
  const double rate_error_before = law.rate_err;
  const double along = rate_errors.at_end - rate_errors.from_stick;
  double command = law.elev_cmd;
  const double last = std::ceil(span.runs);
  for (double run = 1; run <= last; ++run) {
    const Span this_run{std::min(run, span.runs) - (run - 1)};
    const double rate_error_then =
        run >= span.runs ? rate_errors.at_end : rate_error_before + (along - rate_error_before) * run / span.runs;
    const double kept = authority.OfRun(run, span);
    const double error = rate_error_then * kept;
    law.pitch_integ = LimitMagnitude(this_run.KeptSumOverRuns(law.pitch_integ, error, kept), 50);
    law.pitch_derr = LimitMagnitude(this_run.PerRun(error - law.pitch_err), 0.04);
    law.pitch_err = error;
    const PitchErrors errors = {.error = error, .sum = law.pitch_integ, .change = law.pitch_derr};
    const double target = CombinePitchErrors(errors, std::abs(error) < kFineErrorBand) * gain;
    command = MoveToward(command, target, this_run.OverRuns(std::abs(error) * 400));
  }
  law.elev_cmd = LimitMagnitude(command, kFullAxis);
  SendOverTheNextFrame(rate_errors, rate_error_before, authority, gain, span);
}

// The autopilot's elevator over the next frame's runs, where real time takes VNAV's step up after `share_before` of
// them: held at `elevator` up to the take-up, and from there moved on toward the command of the `stepped` errors by
// the most that the stepped error lets a run move it. Sent is their mean; the law goes on from the last.
double ElevatorOverTheTakeUp(double elevator, const PitchErrors& stepped, double share_before, double gain, Span span) {
  PitchChannel& law = pitch_channel;
  const double runs = std::ceil(span.runs);
  const double target = CombinePitchErrors(stepped, false) * gain;
  double flown = 0;
  for (double run = 1; run <= runs; ++run) {
    if (run > runs * share_before) elevator = MoveToward(elevator, target, std::abs(stepped.error) * 400);
    flown += elevator;
  }
  law.elev_cmd_sent = LimitMagnitude(flown / runs, kFullAxis);
  return elevator;
}

// A long frame's error as the sum and the change take it, and as the frame leaves it.
struct FrameErrors {
  double over_frame;  // what the sum takes for each of the frame's runs
  double flown;       // what the frame leaves, without a step of VNAV's that real time takes up in the next frame
  std::optional<PitchChannel::StepTakenUp> taken_up_ahead;  // that step, where there is one
};

// `error` is the frame end's, and `moved` how far the pitch target moved in the frame, both weighed by the authority.
// The sum takes the error of a long frame as going straight from the frame before's to this one's, as the runs of
// real time in it would: taken at this frame's error alone, a change of the error came into the sum half a frame
// early, and at 16x the flare touched down at 183 ft/min and 4.3 degrees nose up, against real time's 153 and 4.6
// (153 and 4.6 now).
// A speed that the crew selects moves the autopilot's command at once, worked out before the laws from the frame's
// end, and at real time the laws fly the command of the run before: no run of the frame flew that step of the
// target, which comes into the sum from the next frame on. Taken on the way, the crew's 280 kt dialled in FLCH's
// climb, which moves the target by 0.6 degrees a second, put 16 runs of half of it into the sum at 16x, a sum of
// -4.6 where real time's stands at 0.2 as it takes the dial: the elevator went 3,331 where real time's comes to
// 2,774 over the frame after, and the sum to -10.1 in the next frame, against real time's -8.2 at most (2,061 and
// -5.0 now). A command that moves on with the aircraft, as the runs of real time in the frame moved it, is taken on
// the way: taken from the next frame on, the takeoff's climb at 16x trimmed 30 % of the trim's range off real time's.
// VNAV's new speed is taken up in the frame whose work is held over real time's moment of the take-up, some way into
// the next frame's time: no run of this frame flew the step, and the next frame's runs fly the command before it up
// to that moment, and the step from there on. The frame leaves its error without the step, and its elevator is sent
// as the mean of those runs, each moving on toward the stepped command from real time's take-up, where the aircraft
// has not yet answered it (ElevatorOverTheTakeUp); the next frame's sum takes the error before the step over the runs
// before the take-up, and the straight way from the stepped error to its own over the rest. Taken as a step at the
// frame's end, the climb's 316 kt at 10,000 ft put 12 runs of half of it into the sum at 4x on 6 frames, where real
// time's run before the take-up had none, and moved the elevator 748 at once over a frame in which real time's mean
// is 108: the aircraft pushed over early, climbed 9.6 ft short of real time and ran 0.59 kt fast for a minute after;
// at 16x, where the take-up lies a sixteenth into the frame's time, the elevator sent was 3,400 against real time's
// mean of 1,500 over it (within 0.2 ft and 0.03 kt of the offset that each host flew into the step with, now).
FrameErrors ErrorOverTheFrame(double error, double moved, Span span) {
  PitchChannel& law = pitch_channel;
  const bool stepped = AutopilotFliesPitch() && autoflight.pitch_cmd_stepped_tick == schedule.ticks_flown;
  const double unflown = stepped ? moved : 0;
  FrameErrors frame = {.over_frame = span.runs > 1 ? (law.pitch_err + error - unflown) / 2 : error, .flown = error};
  const double share_before = autoflight.pitch_cmd_share_before_step;
  if (stepped && span.runs > 1 && share_before > 0 && share_before < 1) {
    frame.flown = error - unflown;
    frame.taken_up_ahead = PitchChannel::StepTakenUp{.moved = unflown, .share_before = share_before};
  }
  if (const auto taken_up = std::exchange(law.step_taken_up, frame.taken_up_ahead); taken_up && span.runs > 1) {
    const double stepped_error = law.pitch_err + taken_up->moved + moved;
    frame.over_frame =
        law.pitch_err * taken_up->share_before + (stepped_error + error) / 2 * (1 - taken_up->share_before);
  }
  return frame;
}

// The elevator moves toward the command by at most 400 times the error a run, at this frame's error over the whole
// frame. The runs of real time in a long frame would each take their own error on the way from the frame before's,
// a larger move while the error closes; but after a long frame the command itself stands past real time's, since
// the elevator worked out at a frame's end is held over the next and the aircraft answers a frame late. On the glide
// slope, in the second 16x frame after the rate went up, the command is 2,986 against real time's 1,953: the limit
// at the frame's error moves the elevator 265 there, as real time's runs do (258), where each run's own error would
// move it 624; moved so, the takeoff's elevator at 16x went to full travel.
// Flown by hand, a long frame whose error went into the fine band or out of it on the way moves the elevator toward
// each set's command over the runs that real time flew with it, in their order, and not toward the frame's end's
// over all of them. Taken at the frame's end, the switch between the sets, which halves the sum's part in the
// command, came for the whole frame: in the turn held hands off the command jumped by some 850 as the error passed
// the band's edge, and the elevator rang with a frame's error over the edge for 15 s at 4x on 6 frames and for over
// a minute at 16x, where real time settles within a few seconds.
double MoveTheElevator(const FrameErrors& frame, double error_before, double error, double gain, Span span) {
  const PitchChannel& law = pitch_channel;
  const double most_per_run = std::abs(frame.flown) * 400;
  const PitchErrors errors = {.error = law.pitch_err, .sum = law.pitch_integ, .change = law.pitch_derr};
  double command = law.elev_cmd;
  if (!AutopilotFliesPitch()) {
    for (const ErrorStretch& stretch : StretchesOfTheFrame(error_before, error, span))
      command = MoveToward(command, CombinePitchErrors(errors, stretch.fine) * gain, stretch.runs * most_per_run);
    return command;
  }
  command = MoveToward(command, CombinePitchErrors(errors, false) * gain, span.OverRuns(most_per_run));
  if (!frame.taken_up_ahead) return command;
  const double share_before = frame.taken_up_ahead->share_before;
  const PitchErrors stepped = {.error = frame.flown + frame.taken_up_ahead->moved / (1 - share_before),
                               .sum = law.pitch_integ,
                               .change = law.pitch_derr};
  return ElevatorOverTheTakeUp(command, stepped, share_before, gain, span);
}

// `target_moved` is how far the pitch target moved in the frame, and `from_stick` the part of the rate error that the
// pilot's stick moved in it.
void FlyPitchTarget(const AirData& air, const AuthorityOverFrame& authority_over_frame, double target_moved,
                    double from_stick, Span span) {
  PitchChannel& law = pitch_channel;
  const double rate_error = law.pitch_target - law.pitch_rate.rate;
  const double gain = PitchGain(air);
  law.elev_cmd_sent.reset();
  if (!AutopilotFliesPitch() && span.runs > 1 && span.runs <= kMostRunsWalked) {
    WalkTheHandLaw({.at_end = rate_error, .from_stick = from_stick}, authority_over_frame, gain, span);
    law.rate_err = rate_error;
    return;
  }
  const double rate_error_before = std::exchange(law.rate_err, rate_error);
  const double authority = authority_over_frame.Mean(span);
  const double error = rate_error * authority;
  const FrameErrors frame = ErrorOverTheFrame(error, target_moved * authority, span);
  // While the authority fades in after lift-off, the sum is weakened in each run that the frame stands for.
  law.pitch_integ = LimitMagnitude(span.KeptSumOverRuns(law.pitch_integ, frame.over_frame, authority), 50);
  law.pitch_derr = LimitMagnitude(span.PerRun(frame.flown - law.pitch_err), 0.04);
  const double error_before = std::exchange(law.pitch_err, frame.flown);
  law.elev_cmd = LimitMagnitude(MoveTheElevator(frame, error_before, error, gain, span), kFullAxis);
  // A frame too long to walk, flown by hand, is sent as real time's mean over the next frame's runs too, from the
  // command and sum that its end leaves. Sent at the frame end's command, held over the 16 runs of a frame at 16x while
  // real time's runs move on from it, in the hands-off turn's roll-in by the wheel, with the bank as real time's, the
  // elevator stood 142 nose down of real time's mean and the pitch 0.11 degrees below real time's; after the roll-out,
  // across the fine band's edge, it swung from 342 below the mean to 571 and 701 above and 975 below, frame by frame.
  // Against real time flown with the bank let go to drift as it does above 4x, the elevator departed 20 % of its range
  // for 4.4 s, the angle of attack 9 % for 14.2 s, the pitch bar 3 % for 15 s and the trim 16 % for 72 s (the angle of
  // attack 5 % for 3.6 s now, the rest within real time's).
  // While the authority fades in after lift-off the frame end's command is sent as before. There the command that a
  // 16-run frame works out at its end stands far from real time's (-2,636 against -1,254 a few seconds after the
  // takeoff's rotation), and moved on from it the mean stood up to 1,507 off real time's over the next frame where the
  // frame end's stood 550: the autopilot took over 0.43 degrees nose down of real time's pitch, and its elevator
  // departed 5 % of its range at 58.7 s (within real time's now, as before).
  if (!AutopilotFliesPitch() && span.runs > kMostRunsWalked && authority_over_frame.found >= 1)
    SendOverTheNextFrame({.at_end = rate_error, .from_stick = from_stick}, rate_error_before, authority_over_frame,
                         gain, span);
}

struct TailStrikeLimit {
  int variant;
  double pitch_up;  // degrees
  double below_ft;
  double gain;
  double decay;  // elevator in an eighteenth of a simulated second
};
constexpr TailStrikeLimit kTailStrikeLimits[] = {
    {8, 8.5, 15, 0.035, 400},
    {9, 7.5, 15.5, 0.036, 350},
    {10, 6.8, 16, 0.052, 350},
};

void UpdateGroundTerms(double height, const AirData& air, Span span) {
  const double pitch = ReadPitchAttitude();
  double& term = pitch_channel.tailstrike_term;
  for (const TailStrikeLimit& limit : kTailStrikeLimits) {
    if (limit.variant != airframe.variant_code) continue;
    if (pitch < -limit.pitch_up && height < limit.below_ft) {
      term = std::clamp((pitch - limit.pitch_up) * pilot.pilot_elevator * limit.gain, 0.0, 20000.0);
    } else {
      term = term > 500 ? std::max(term - span.OverRuns(limit.decay), 0.0) : 0;
    }
  }
  if (height < kFlareTermBelowFt) {
    const double gain = airframe.variant_code == 8 ? 0.003 : 0.0025;
    pitch_channel.flare_term = ReadSpoilerDeflection(Side::Left) * air.airspeed_kt * gain;
  }
}

// Authority fades in after lift-off, and goes at once. It fades in over simulated time: at 16x a hundred frames of
// weakened laws and no auto-trim would be a minute and a half of flight. A pause leaves it as it was, since the laws
// take up after it where they stood.
// Each run at real time weighs its error by the authority that the run before left, and then moves it on. A long frame
// moves it once for all of its runs, and the law flies the frame at the mean of theirs, a share (runs - 1) / (2 runs)
// of the frame's rise past the authority that the frame found. Flown at that one, a frame of 12 runs weighed its error
// by the authority of 12 runs before, where real time's lags by one: after the column's release in the takeoff the
// elevator's command came down from the rotation's up to 450 behind real time's at 4x on 6 frames and 510 at 16x
// (within 60 and 100 now), and the climb's auto-trim departed by 0.17 and 0.21 for about a minute (0.04 for 5 and 10 s
// now).
AuthorityOverFrame UpdateLawAuthority(double height, Span span) {
  double& target = flight_computers.law_authority_target;
  if (autoflight.ap_engaged) {
    target = 1;
  } else if (IsOnGround()) {
    target = 0;
  } else if (height > kAuthorityFromFt) {
    target = std::min((height - kAuthorityFromFt) * 0.004, 1.0);
  }
  const double before = flight_computers.law_authority;
  const double after = std::min(before + span.OverRuns(kAuthorityPerEighteenth), target);
  flight_computers.law_authority = after;
  // What goes at once went at some run of the frame, which no frame knows: the law flies the frame as it found it.
  return {.found = before, .rise = span.runs <= 1 || after <= before ? 0 : after - before};
}

// The pull that a vertical bank would get, by altitude, at the bank that the frame found.
double TurnPull(double above_29800_ft, double above_19800_ft, double lower, double altitude) {
  const double full = altitude > 29800 ? above_29800_ft : altitude > 19800 ? above_19800_ft : lower;
  return std::sin(Radians(pitch_channel.bank_abs)) * full;
}

double ElevatorPosition(double height, double altitude) {
  const PitchChannel& law = pitch_channel;
  const bool near_ground = height <= kFullAuthorityFt && altitude <= 19800;
  if (AutopilotFliesPitch()) {
    const AutopilotTurnPull& pull = RowForRate(kAutopilotTurnPull, LawsRate());
    // The spoilers' pitch on the runway is the aircraft's at every rate of time, and so is the elevator against it:
    // left out when time runs faster, the yoke stood at neutral through the rollout, where at real time it is pushed.
    const double flare = near_ground ? law.flare_term : 0;
    return law.elev_cmd_sent.value_or(law.elev_cmd) -
           TurnPull(pull.above_29800_ft, pull.above_19800_ft, pull.lower, altitude) + flare;
  }
  const double authority = flight_computers.law_authority;
  const double blend =
      (1 - 0.8 * authority) * pilot.pilot_elevator + authority * law.elev_cmd_sent.value_or(law.elev_cmd);
  return blend - TurnPull(1800, 4500, 7500, altitude) + (near_ground ? law.tailstrike_term + law.flare_term : 0);
}

// Through a roll the law's part of the elevator, its command and the turn's pull, goes a straight way from run to run,
// and real time flies each run to the one before's. A long frame's elevator is flown over all of the next frame's runs:
// while the bank moves it is sent as real time's mean over them, half a frame further on along the way of the frame
// before. Held at the frame's start, in the hands-off turn's roll-in the pull came 150 short of real time's in each
// frame at 4x on 6 frames; the loop made most of it up, but answered a frame late once the bank stopped, pulled 150 to
// 290 more than real time for some 4 s, and swung across the fine band's edge after. Led so, the frames after the
// roll-in come within 115 of real time's mean. The pull alone, led so, lost what the command makes up of it, and moved
// the run's figures both ways. Once the bank stands the law is left to its own swing across the band's edge: a lead on
// that rang in frames of 16 runs, and took the elevator at 16x 58 % of its range from real time's. On a slow host at
// real time, frames of six runs, the lead did the opposite: the hands-off turn's angle of attack went from 4 % of its
// range off real time's to 21 %, and the elevator 21 % where it had agreed, so it is taken only when time runs faster.
double LeadThroughTheRoll(double bank_before, double altitude, Span span) {
  constexpr double kRollingPerRun = 0.025;  // degrees of bank: 0.45 degrees a second
  PitchChannel& law = pitch_channel;
  if (AutopilotFliesPitch() || IsOnGround() || !TimeRunsFaster()) {
    law.hand_law_elevator.reset();
    return 0;
  }
  if (!span.Moved()) return 0;
  const double now = flight_computers.law_authority * law.elev_cmd - TurnPull(1800, 4500, 7500, altitude);
  const std::optional<double> before = std::exchange(law.hand_law_elevator, now);
  if (!before || span.runs <= 1 || std::abs(law.bank_abs - bank_before) <= kRollingPerRun * span.runs) return 0;
  return (now - *before) * (span.runs - 1) / (2 * span.runs);
}

void SendElevator(double position) {
  if (autoflight.ap_engaged || pitch_channel.elevator.StandsApart(position, kLeastSentChange)) {
    const bool pilot_sends_plain = pilot.elev_event_kind == EventKind::Plain;
    SendToAircraft(pilot_sends_plain ? FbwClientEventId::AxisElevatorSet : FbwClientEventId::ElevatorSet, position);
    pitch_channel.elevator.held = position;
  }
  pitch_channel.elev_out = position;
}

}  // namespace

// Nothing before the elevator is sent moves the aircraft, so that the law reads its air data once.
void UpdatePitchLaw(Span span) {
  PitchChannel& law = pitch_channel;
  const AirData air = {.airspeed_kt = ReadIndicatedAirspeed(), .altitude_ft = ReadIndicatedAltitude()};
  law.pitch_rate.Update(ReadPitchAttitude(), span);
  if (ClockMoved()) law.frame_lengths.Add(HostFlewEighteenths());
  const double target = AutopilotFliesPitch() ? autoflight.pitch_cmd : ManualPitchTarget(air.airspeed_kt, span);
  // Where the target would have moved without the pilot's new stick.
  const double stick_step = pilot.stick_pitch_command - std::exchange(law.stick_before, pilot.stick_pitch_command);
  const double without_stick = MoveToward(law.pitch_target, target - stick_step, span.OverRuns(kTargetPerRun));
  const double target_before =
      std::exchange(law.pitch_target, MoveToward(law.pitch_target, target, span.OverRuns(kTargetPerRun)));
  const double height = ReadHeightOverGroundFeet();
  const AuthorityOverFrame authority_over_frame = UpdateLawAuthority(height, span);
  if (IsOnGround()) {
    law.elev_cmd = pilot.pilot_elevator;
    law.elev_cmd_sent.reset();
  } else {
    FlyPitchTarget(air, authority_over_frame, law.pitch_target - target_before, law.pitch_target - without_stick, span);
  }
  UpdateGroundTerms(height, air, span);
  const double bank_before = std::exchange(law.bank_abs, std::abs(ReadBankAngle()));
  SendElevator(ElevatorPosition(height, air.altitude_ft) + LeadThroughTheRoll(bank_before, air.altitude_ft, span));
}

void HandBackElevator() { SendElevator(ElevatorPosition(ReadHeightOverGroundFeet(), ReadIndicatedAltitude())); }

}  // namespace k40::fbw
