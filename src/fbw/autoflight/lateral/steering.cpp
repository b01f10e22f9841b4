#include "fbw/autoflight/lateral/steering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "interface/overhead.h"

namespace k40::fbw {
namespace {

constexpr double kNearGroundFt = 75;
constexpr double kNearGroundBank = 8;
constexpr double kSlowBelowKt = 170;
constexpr double kFastAboveKt = 200;
constexpr double kSlowDamping = 30;
constexpr double kUnlimited = std::numeric_limits<double>::infinity();

struct SteeringGains {
  double damping;
  double bank_limit;  // where the crew's selector does not apply
  double slow_bank_limit;
};

double Damping(double speed, double fast_damping) { return speed > kFastAboveKt ? fast_damping : kSlowDamping; }

// The change of heading over the run, for the damping. A direction law flies at least every third step, and the
// frame's; a heading read longer ago was left by another mode, before one that steers by the bank (the localizer, or
// TO/GA rolling level), and its change over the whole time since would be taken for one run's. After a go-around the
// first run of LNAV took the turn onto the localizer for one: a bank of 4 degrees at 8x, whose held aileron gives more
// the faster time runs. When time runs faster the direction laws fly on every frame, over the frame alone, and a
// heading read a frame before the last was left while the wings rolled level: HDG HOLD at 16x took the change over two
// frames for one's, and kicked the wheel by a third of its travel.
// The change read over a span of several runs is the heading's mean rate over it, which lags the rate now by half the
// span, where a run at real time lags by half a run: at 4x on 6 frames a second by a third of a second, which with the
// aileron held over the next frame made the damping ring, the bank going from 4.7 to 1.1 degrees and back to 1.9 on a
// period of 5 s where real time settles from 4.3 to 1.9. The rate is carried on over that difference, at its change
// from the read before; at real time on a host that keeps up the span is a run, and the step is the change alone.
double HeadingStep(Span span) {
  constexpr int kLongestDirectionGap = 3;  // steps
  const std::int64_t last = lateral.prev_heading_tick;
  const int longest_gap = TimeRunsFaster() ? StepsInFrame() : std::max(kLongestDirectionGap, StepsInFrame());
  const bool flying = last != kNeverFlown && schedule.ticks_flown - last <= longest_gap;
  const double step = flying ? span.PerRun(Wrap180(ReadPlaneHeading() - lateral.prev_heading)) : 0;
  lateral.prev_heading = ReadPlaneHeading();
  lateral.prev_heading_tick = schedule.ticks_flown;
  if (!flying || !span.Moved()) {
    lateral.heading_rate.Restart();
    return step;
  }
  // Kept by the simulated time, since the law before may have run at other steps: the flight director's on every
  // frame, the autopilot's at every other step.
  const double eighteenths = static_cast<double>(schedule.ticks_flown - last) * StepLengthEach();
  const double run_eighteenths = eighteenths / span.runs;
  const double rate = step / run_eighteenths;  // degrees an eighteenth of a second
  return step + lateral.heading_rate.LeadOver(rate, eighteenths, run_eighteenths, true) * run_eighteenths;
}

double BankLimit(const SteeringGains& gains) {
  const bool selected = autoflight.lat_mode == LatMode::HdgSel || autoflight.lat_mode == LatMode::TrkSel;
  double limit = selected ? mcp.bank_limit : gains.bank_limit;
  if (ReadIndicatedAirspeed() < kSlowBelowKt) limit = std::min(limit, gains.slow_bank_limit);
  return limit;
}

double BankFor(double present, double target, const SteeringGains& gains, double heading_step) {
  return LimitMagnitude(2 * Wrap180(present - target) + gains.damping * heading_step, BankLimit(gains));
}

// A long frame's bank for a track, as real time's runs over its hold would fly it, each at the track turned on by the
// heading's step a run. Within the command's limit the frame's own is kept: carried on there, the runs' mean closed
// onto the route after the climb's turn 2 m faster than real time at 2x on 3 frames a second. But where the error
// closes from past the limit the runs leave it one by one, while the frame's command, at the limit, stayed there for
// the whole hold: in the hold's inbound turn at 16x the wheel stood at 98.6 over the frame in which real time's left
// its stop and moved to 95.3, and the roll-out came a frame late, the bank 1.0 degree steeper at 257.8 s. A frame whose
// command is past the limit so sends the mean of its runs', each limited.
double BankOverTheRuns(double present, double target, const SteeringGains& gains, double heading_step, Span span) {
  const double limit = BankLimit(gains);
  const double unlimited = 2 * Wrap180(present - target) + gains.damping * heading_step;
  const int runs = static_cast<int>(std::lround(span.runs));
  if (runs <= 1 || std::abs(unlimited) <= limit) return LimitMagnitude(unlimited, limit);
  double sum = 0;
  for (int run = 0; run < runs; ++run) sum += LimitMagnitude(unlimited + 2 * heading_step * run, limit);
  return sum / runs;
}

double SteerBank(double present, double target, const SteeringGains& gains, Span span) {
  return lateral.bank_cmd = BankFor(present, target, gains, HeadingStep(span));
}

// A run of the roll servo: the simulated time since its last run, none when it has only now taken over, and the time
// for which the aileron that it sets now is held: as long as since its last run, or the longest of the host's recent
// frames if that is longer, since the next frame may be as long. A lateral mode flies at least every third step, so a
// longer gap means that the servo has only now taken over. The gap is counted in the steps flown since the start, as
// the direction laws count theirs: counted round the cycle, a servo that last flew a second and a step or two ago, or
// never, was taken for flying, and at 16x the aileron of the autopilot's first frame was held as if for three frames,
// at a third of its gain, and the roll onto the route came a frame later than at real time.
struct ServoRun {
  std::optional<SimSeconds> since_last;
  SimSeconds held;
};

ServoRun RunTheServo() {
  constexpr int kLongestServoGap = 3;  // steps, or a slow host's frame if that is longer
  const std::int64_t last = std::exchange(lateral.roll_servo_tick, schedule.ticks_flown);
  const std::int64_t steps = last == kNeverFlown ? 0 : schedule.ticks_flown - last;
  const bool flying = steps >= 1 && steps <= std::max(kLongestServoGap, StepsInFrame());
  const double since_last = static_cast<double>(flying ? steps : 1) * StepLengthEach();
  const SimSeconds held = Span{std::max(since_last, lateral.frame_lengths.Most(ThisFrame().runs))}.Simulated();
  return {flying ? std::optional(Span{since_last}.Simulated()) : std::nullopt, held};
}

// The gain at which the bank, rolling at the rate that the aileron gives, would cover no more than the cycle's share of
// its error before the servo runs again. When frames are long the held aileron would otherwise carry the wings past the
// commanded bank, and back.
double HeldAileronGain(double gain, SimSeconds held) {
  constexpr double kFullAileronDegreesPerSecond = 14;
  const double degrees_per_second_per_degree = gain / kFullAxis * kFullAileronDegreesPerSecond;
  const double share_a_run = degrees_per_second_per_degree * held.value;
  return gain * std::min(1.0, kMostBankErrorAHeldRun / share_a_run);
}

// The bank that the servo works its aileron out for. Over the time that the aileron is held, the span's runs at real
// time would each work one out from the bank as it stood at their start, rolled on from now: their mean input is the
// bank a share (runs - 1) / (2 runs) of the hold ahead. Worked out for the bank now and held, the aileron of a long
// frame answered a bank half a frame old by the frame's middle, and after the autopilot's engagement in the climb-out
// the wheel swung to 114 and back to 96 at 16x, and from 115 to 95 at 4x on 6 frames, where real time swings from 112
// to 99 (on the route as real time flies it, before LNAV aimed farther ahead at those rates). The bank is carried on at
// its rate since the servo's last run; a run at real time is one of one, and takes the bank as it stands.
// The rate carries on over the hold only as long as the roll lags the aileron. The air damps the roll the harder the
// faster the aircraft flies, while the servo's own lag grows with the airspeed: at speed the wings settle on the rate
// that the held aileron gives well before the servo would have moved it, and the rate of the frame before says less of
// the bank over the next. Carried on whole at every speed, the lead was more than a long frame lacks: in a 4 degree
// HDG SEL turn at 10,000 ft from 210 to 320 kt the wheel went 3.1 to 3.7 from real time's at 16x and 2.3 to 2.9 at 4x
// on 6 frames, and within 2.0 and 1.7 with the lead cut by the square of the speed above 180 kt. Up to that it stays
// whole: without it, the wheel in the takeoff's climb-out at 170 to 185 kt goes 7 % from real time's at 16x and
// 9 % at 4x on 6 frames, against 5 % and 4 %.
double BankOverTheHold(const ServoRun& run, Span span) {
  constexpr double kWholeLeadUpToKt = 180;
  const double bank = ReadBankAngle();
  const double before = std::exchange(lateral.roll_servo_bank, bank);
  if (!run.since_last || span.runs <= 1) return bank;
  const double rate = (bank - before) / run.since_last->value;
  const double lead_share = std::min(1.0, std::pow(kWholeLeadUpToKt / std::max(ReadIndicatedAirspeed(), 1.0), 2));
  return bank + lead_share * rate * run.held.value * (span.runs - 1) / (2 * span.runs);
}

// The aileron's authority and its quickness both fall with airspeed.
// Over a long frame the lag goes as far as the frame's runs would take it at real time, and the host holds the
// aileron where they end. Held at their mean instead, the wheel in the takeoff's climb-out swung 7 % of its travel
// wider than real time's at 16x and 10 % at 4x on 6 frames, against 5 % and 4 % held at the end; and fed real
// time's bank command, the servo at both rates swings the wheel through the turn onto the next leg as real time does.
// A frame that takes a new heading up some way into its hold holds the mean of its runs, those before the take-up
// working towards the heading before: held where they end, at 4x on 6 frames the wheel stood at 114 over the whole
// frame in which the hold's entry began, where real time's stays at 100 up to its copy, and the lap ended 2.2 s early.

double RollServo(double bank, double gain, double authority_at_100_kt, Span span,
                 std::optional<BankBefore> before = std::nullopt) {
  constexpr double kNoLagKt = 40;
  const ServoRun run = RunTheServo();
  const double airspeed = std::max(ReadIndicatedAirspeed(), kNoLagKt);
  const double roll_servo_limit = authority_at_100_kt / (0.01 * airspeed);
  const double held_gain = HeldAileronGain(gain, run.held);
  const double bank_over_hold = BankOverTheHold(run, span);
  const auto raw = [&](double commanded) {
    return LimitMagnitude(held_gain * (commanded - 0.94 * bank_over_hold), roll_servo_limit);
  };
  if (before) {
    // The runs in turn, lagging towards the bank before and then towards the new one, and the mean of them held.
    const double share = std::min(1.0, kNoLagKt / airspeed);
    double aileron = autoflight.ap_roll_cmd, sum = 0;
    const auto lag = [&](double target, double runs) {
      const double left = target - aileron, kept = std::pow(1 - share, runs);
      sum += runs * target - left * (1 - share) * (1 - kept) / share;
      aileron = target - left * kept;
    };
    lag(raw(before->bank), before->runs);
    lag(raw(bank), span.runs - before->runs);
    return autoflight.ap_roll_cmd = sum / span.runs;
  }
  const double gap = raw(bank) - autoflight.ap_roll_cmd;
  return autoflight.ap_roll_cmd += span.LagOverRuns(gap * kNoLagKt / airspeed, gap);
}

double LimitNearGround(double bank_limit) {
  return ReadHeightOverGroundFeet() < kNearGroundFt ? kNearGroundBank : bank_limit;
}

// The track law's roll, the runs before a take-up steering to the bank that `bank_before` gives.
template <typename BankBeforeOf>
double SteerTrack(double track, Span span, BankBeforeOf bank_before) {
  const double true_airspeed = ReadTrueAirspeed();
  const SteeringGains gains = {Damping(true_airspeed, 5), LimitNearGround(true_airspeed < 400 ? 27 : 19), 19};
  const double present = ReadMagneticTrack();
  const double heading_step = HeadingStep(span);
  lateral.bank_cmd = BankOverTheRuns(present, track, gains, heading_step, span);
  const std::optional<BankBefore> before = bank_before(present, gains, heading_step);
  return RollServo(lateral.bank_cmd, true_airspeed > 400 ? 600 : 900, 12500 / 1.1, span, before);
}

}  // namespace

double HeadingToRollCommand(double heading, Span span) {
  const double present = ReadNamed(kHeadingReferenceButton) == 1 ? ReadPlaneHeading() : ReadTrueHeading();
  return RollServo(SteerBank(present, heading, {Damping(ReadIndicatedAirspeed(), 5), kUnlimited, 19}, span), 800, 13000,
                   span);
}

double TrackToRollCommand(double track, Span span) { return TrackToRollCommand(track, span, std::nullopt); }

double TrackToRollCommand(double track, Span span, std::optional<TrackBefore> before) {
  return SteerTrack(track, span, [&](double present, const SteeringGains& gains, double heading_step) {
    return before ? std::optional<BankBefore>({BankFor(present, before->track, gains, heading_step), before->runs})
                  : std::nullopt;
  });
}

double TrackToRollCommand(double track, Span span, BankBefore before) {
  return SteerTrack(track, span, [&](double, const SteeringGains&, double) { return std::optional(before); });
}

double BankToRollCommand(double bank, Span span) { return RollServo(bank, 900, 15000, span); }

double HeadingToFdBank(double heading, Span span) {
  return SteerBank(ReadPlaneHeading(), heading, {Damping(ReadIndicatedAirspeed(), 10), LimitNearGround(30), 20}, span);
}

double TrackToFdBank(double track, Span span) {
  return SteerBank(ReadMagneticTrack(), track, {Damping(ReadIndicatedAirspeed(), 5), 25, 20}, span);
}

}  // namespace k40::fbw
