// The server spreads its work over a cycle of 18 steps, one for each of the host's ticks: a cycle is one real second
// at any frame rate. A host that keeps up draws a frame a tick; a slower one moves its tick on by several, and the
// frame passes as many steps, whose work it does once. A frame covers the ticks that the host's clock moved since the
// last (support/frame_clock.h), each r eighteenths of a simulated second at a rate of time r, and the laws that follow
// the aircraft take their changes, sums and lags over that much time, each over the span that it is handed. A paused
// host's frame passes no step: the blocks that run on every frame still do, over no time, and those of a step wait for
// the host to go on.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "support/frame_clock.h"
#include "support/simulated_mean.h"
#include "support/units.h"

namespace k40::fbw {

// One step for each tick of the host's clock, so that a cycle is a second.
inline constexpr int kStepsPerCycle = kTicksPerSecond;
// The step up to which a law has flown, before it first runs.
inline constexpr std::int64_t kNeverFlown = std::numeric_limits<std::int64_t>::min();

struct Schedule {
  // This frame as the host's clock gives it (support/frame_clock.h): its ticks are the steps that it moved on, up to
  // tick_slot, none while the host's tick stands still. Before the first frame, one at real time.
  FrameTime frame{.ticks = 1, .rate = 1};
  int tick_slot = 0;        // 0..17, the last step passed; it stays while the tick stands still
  int startup_seconds = 0;  // since the first frame; stops at 50
  // The flight's time since the first frame, counted a second at each of real time's moments of the same step: what the
  // aircraft waits on after the start, where startup_seconds is the module's own start-up; stops at 50 s.
  SimSeconds flown_since_start{};
  int settle_seconds = 0;  // since the aircraft was last repositioned; stops at 60
  // Eighteenths of a simulated second that the laws fly in this frame: its length, up to a second (FlownEighteenths,
  // support/frame_clock.h); 0 while the host's clock stands still.
  double step_length = 1;
  double step_length_each = 1;  // the same in each step that the frame passed: the rate of time, or less, or 0
  // Eighteenths of a simulated second that each step of the cycle covered when it was last passed: the rate of time
  // then. A paused frame leaves them as they were.
  std::array<double, kStepsPerCycle> step_lengths = [] {
    std::array<double, kStepsPerCycle> real_time{};
    real_time.fill(1);
    return real_time;
  }();
  std::int64_t ticks_flown = 0;  // the steps passed since the start, up to tick_slot
  // For each law run on every frame while its rule holds (RunPaced), the step up to which it last flew, counted as
  // ticks_flown: a run at its steps after frames so flown takes only the time that they left. Each law paced so takes
  // a slot on its first run; a law beyond the last slot throws, so there is room for more.
  struct PacedRun {
    const void* law = nullptr;
    std::int64_t flown_to = kNeverFlown;
  };
  std::array<PacedRun, 16> paced_runs{};
  // While time runs faster, the moments of the flight at which real time passes each of the cycle's steps: the tick
  // slot at which time last ran at real time, counted on by the eighteenths of a simulated second flown since. What a
  // frame works out is held over the frame that follows, so that its work stands for the moments from its end over as
  // long again as it flew, from where the frame before left off: those in [moments_from, moments_to). At real time
  // and slower the moments are the steps themselves, and a frame's work stands in the same way for the steps from its
  // tick slot over as many as it passed (MoveMomentsOn): on a host that keeps up, its own step alone. While paused,
  // none.
  double moment = 0;
  double moments_from = 0;
  double moments_to = 1;
  bool moments_carried = false;  // by the eighteenths flown, while time runs faster
};
inline Schedule schedule;

// Carries real time's moments on over the frame (Schedule::moment).
inline void MoveMomentsOn() {
  Schedule& s = schedule;
  if (s.frame.Paused()) {
    s.moments_from = s.moments_to;
    return;
  }
  if (s.step_length_each <= 1) {
    // A frame that passed more steps than the one before also stands for those before its own that no frame stood
    // for yet. One that passed fewer stands for its own again, rather than for none: after a frame that stalled for a
    // second, the work would wait a second more.
    const int ticks = std::min(s.frame.ticks, kStepsPerCycle);
    const double left_off = s.moments_carried ? ticks : s.moments_to - s.moment;
    s.moments_carried = false;
    s.moment = s.tick_slot;
    s.moments_from = s.tick_slot + std::min(left_off - ticks, 0.0);
    s.moments_to = s.moment + ticks;
    return;
  }
  s.moments_carried = true;
  s.moment += s.step_length;
  s.moments_from = s.moments_to;
  s.moments_to = std::max(s.moments_from, s.moment + s.step_length);
  if (s.moment < kStepsPerCycle) return;
  s.moment -= kStepsPerCycle;
  s.moments_from -= kStepsPerCycle;
  s.moments_to -= kStepsPerCycle;
}

// Moves the schedule on by a frame of the host's clock: the steps it passed, and the time that the laws fly over them.
inline void MoveOn(const FrameTime& frame) {
  schedule.frame = frame;
  schedule.step_length = frame.FlownEighteenths();
  schedule.step_length_each = frame.Paused() ? 0 : schedule.step_length / frame.ticks;
  schedule.tick_slot = SlotAfter(schedule.tick_slot, frame.ticks);
  schedule.ticks_flown += frame.ticks;
  MoveMomentsOn();
  if (frame.Paused()) return;
  const std::uint32_t passed = SlotsPassed(schedule.tick_slot, frame.ticks);
  for (int slot = 0; slot < kStepsPerCycle; ++slot)
    if ((passed >> slot & 1) != 0) schedule.step_lengths[slot] = schedule.step_length_each;
}

// Whether the host's clock moved in this frame: a rate measured over a frame that took no time is none.
inline bool ClockMoved() { return schedule.step_length > 0; }
// The steps that this frame's work stands for: those it passed, or the one it stays on while the tick stands still.
// What is kept a step at a time (a ring of samples) is kept in that one.
inline int StepsInFrame() { return std::max(schedule.frame.ticks, 1); }
// The same steps, a bit each, as SlotsPassed gives them to both modules.
inline std::uint32_t StepsOfFrame() { return SlotsPassed(schedule.tick_slot, StepsInFrame()); }
// Eighteenths of a simulated second in one step of this frame: the rate of time, or 0 while the clock stands still.
inline double StepLengthEach() { return schedule.step_length_each; }
// Eighteenths of a simulated second that the host flew in this frame, however long: what a command worked out after
// the frame before was held over. 0 while the clock stands still.
inline double HostFlewEighteenths() { return schedule.frame.Eighteenths(); }
// The rate of time at which the host flew this frame: the one rate by which the laws pick their gains (fbw/cycle.h),
// whatever the frame's length. 0 while the clock stands still.
inline double LawsRate() { return HostFlewEighteenths() / StepsInFrame(); }

// The simulated time that a run of a law stands for, counted in the law's runs at real time: each law's constants are
// written for one run at real time, and hold at every rate and frame rate when taken over the runs that the time is
// worth. What runs on every frame runs once an eighteenth of a simulated second at real time, so that its span is the
// frame's eighteenths (ThisFrame); a law at some of the cycle's steps runs once at each of them, so that its span
// counts those of its steps that the frame passed, each worth the rate of time at which the steps since its previous
// run were flown (RunAt), or the share of the frame's eighteenths that its steps stand for (RunPaced). Every law,
// filter and sum that follows the aircraft is handed one, and takes its changes over it.
struct Span {
  double runs;  // at real time; 0 while the host's clock stands still

  // The simulated time that the span covers: a run at real time is an eighteenth of a second.
  SimSeconds Simulated() const { return SimSeconds(runs / kTicksPerSecond); }
  // Whether the run covers any time: a rate measured over none is none.
  bool Moved() const { return runs > 0; }
  // A change over the span, as the change that the same rate makes in one run at real time; none when the clock stood
  // still.
  double PerRun(double change) const { return Moved() ? change / runs : 0; }
  // What a sum that takes `per_run` in each run at real time takes over the span.
  double OverRuns(double per_run) const { return per_run * runs; }
  // What a sum that takes `per_run` and then keeps the share `kept` of itself in each run at real time comes to over
  // the span, from `sum`: a law that weakens its sum once a run weakens it once for each run that the span is worth,
  // and not once a frame.
  double KeptSumOverRuns(double sum, double per_run, double kept) const {
    if (runs == 1) return (per_run + sum) * kept;
    if (!Moved()) return sum;
    if (kept == 1) return sum + OverRuns(per_run);
    const double log_kept = std::log1p(kept - 1);
    const double left = std::exp(runs * log_kept);
    // kept + kept^2 + ... + kept^runs, accurate when kept is close to 1
    const double added = kept * std::expm1(runs * log_kept) / std::expm1(log_kept);
    return sum * left + per_run * added;
  }
  // How far a lag goes over the span towards a target `gap` away, where it goes `per_run` in one run at real time.
  double LagOverRuns(double per_run, double gap) const {
    if (runs == 1 || gap == 0) return per_run;
    return gap * LagShare(std::clamp(per_run / gap, 0.0, 1.0), runs);
  }
};

// A rate measured as a change over a span of several runs is its mean over them, which stands for the span's middle,
// where a run at real time measures it over its last run: half a long frame behind. `Lead` carries it on over that
// difference, at its change from the measure before; at real time on a host that keeps up the span is a run, and
// nothing is added.
struct RateOverRuns {
  static constexpr double kMostLead = 0.5;  // of the rate's change since the measure before, as over an even frame

  double rate = 0;  // a change a run, as last measured
  double runs = 0;  // that it was measured over; none when the measure before it was not the frame's before
  std::int64_t tick = kNeverFlown;  // the step at which it was measured, as ticks_flown counts

  // Whether the last measure was taken in the frame before: a law that did not fly that frame measures its first
  // change from a reading left by another flight, or by none.
  bool FollowsOn() const { return tick != kNeverFlown && schedule.ticks_flown - tick <= StepsInFrame(); }
  // The runs that the measure before this one covered, when it follows on.
  double RunsBefore() const { return FollowsOn() ? runs : 0; }

  // What to add to `measured`, this span's rate, and keeps it as the measure before the next.
  double Lead(double measured, Span span) { return span.Moved() ? LeadOver(measured, span.runs, 1, FollowsOn()) : 0; }
  // The same for a rate measured over `over`, of which a run at real time of the law that measured it is `run`, and
  // carried on from the measure before if `follows`: a rate that laws at other steps measure in turn is kept by the
  // simulated time, and follows on over the longest gap between their runs.
  double LeadOver(double measured, double over, double run, bool follows) {
    const double rate_before = rate;
    const double over_before = follows ? runs : 0;
    rate = measured;
    runs = follows ? over : 0;
    tick = schedule.ticks_flown;
    const double lead = std::min((over - run) / (over + over_before), kMostLead);
    if (over_before <= run || lead <= 0) return 0;  // a run's own change, at real time, is no mean to carry on
    return (measured - rate_before) * lead;
  }
  // Starts over from a measure of nothing: the next measure is the first.
  void Restart() { *this = {.tick = schedule.ticks_flown}; }
};

// The whole of this frame's time, for what runs on every frame. Work that runs at its steps takes the span that RunAt
// or RunPaced hands it instead.
inline Span ThisFrame() { return {schedule.step_length}; }

// A span of this frame as the host flew it: as long as the laws fly it, but for a frame longer than a simulated second,
// of which the laws fly a second and the host flew the whole. A change measured over the frame, such as a rate of
// pitch, took the whole: divided by the second alone, a frame of 16 seconds would show it 16 times as fast, and the
// laws would send a correction for what did not happen.
inline Span AsHostFlew(Span span) {
  if (!ClockMoved()) return span;
  return {span.runs * HostFlewEighteenths() / schedule.step_length};
}

// The step of the cycle `back` steps before the tick slot, less than a cycle back: 0 is the tick slot itself.
inline int SlotBack(int back) { return (schedule.tick_slot - back + kStepsPerCycle) % kStepsPerCycle; }

// A set of the cycle's steps at which a block runs, drawn as one mark a step: `x` where it runs, `.` where not. The
// steps are named by their work in fbw/cycle.h.
class Steps {
 public:
  static consteval Steps Drawn(const char (&marks)[kStepsPerCycle + 1]) {
    std::uint32_t mask = 0;
    for (int step = 0; step < kStepsPerCycle; ++step) {
      if (marks[step] == 'x') {
        mask |= std::uint32_t{1} << step;
      } else if (marks[step] != '.') {
        throw std::invalid_argument("a step is marked x or .");
      }
    }
    return Steps(mask);
  }

  constexpr bool Has(int step) const { return (mask_ >> step & 1) != 0; }
  constexpr bool Within(Steps other) const { return (mask_ & ~other.mask_) == 0; }
  constexpr int Count() const { return std::popcount(mask_); }
  // How many of these steps the frame passed: none while paused.
  int PassedInFrame() const { return std::popcount(mask_ & SlotsPassed(schedule.tick_slot, schedule.frame.ticks)); }
  // The runs at real time that the simulated time since the step before the `passed` last of these steps is worth:
  // `passed` runs at the mean rate of time over the steps that it covers. At a steady rate that is `passed` runs at the
  // rate; when the rate changed since, each step counts at the rate at which it was flown, so that a law that runs
  // once in five steps takes its change over the time that the five covered, and not over the length of the one that
  // it happens to fall on.
  // A law that already flew the steps up to `flown_to` (as ticks_flown counts them) takes only the time after them.
  double RunsOverLast(int passed, std::int64_t flown_to = kNeverFlown) const {
    int stands = schedule.tick_slot;
    std::int64_t tick = schedule.ticks_flown;
    for (int back = 0; back < kStepsPerCycle && !Has(stands); ++back) {
      stands = (stands + kStepsPerCycle - 1) % kStepsPerCycle;
      --tick;
    }
    double covered = 0;
    int steps = 0;
    for (int met = 0; steps < kStepsPerCycle; ++steps) {
      const int slot = (stands - steps + kStepsPerCycle) % kStepsPerCycle;
      if (Has(slot) && ++met > passed) break;
      if (tick - steps > flown_to) covered += schedule.step_lengths[slot];
    }
    return covered / steps * passed;
  }
  // The tick of the last of these steps that the frame passed.
  std::int64_t LastPassedTick() const {
    int back = 0;
    while (back < kStepsPerCycle && !Has(SlotBack(back))) ++back;
    return schedule.ticks_flown - back;
  }
  // The runs that the steps since `flown_to` are worth to a law run on every frame, the frame's own steps at least:
  // its share, by the number of these steps, of the eighteenths that they covered. A law that last flew more than a
  // cycle ago, or at none of these steps since the frame's, takes the frame's steps alone.
  double RunsSince(std::int64_t flown_to) const {
    const bool recent = flown_to >= schedule.ticks_flown - kStepsPerCycle;
    double covered = 0;
    for (int back = 0; back < kStepsPerCycle; ++back) {
      const int slot = SlotBack(back);
      if (back >= schedule.frame.ticks && (!recent || schedule.ticks_flown - back <= flown_to || Has(slot))) break;
      covered += schedule.step_lengths[slot];
    }
    return covered * Count() / kStepsPerCycle;
  }

 private:
  explicit constexpr Steps(std::uint32_t mask) : mask_(mask) {}
  std::uint32_t mask_;
};

// Whether the frame passed any of `steps`.
inline bool AtStep(Steps steps) { return steps.PassedInFrame() > 0; }
// How many of `steps` the frame passed: what a count kept at those steps adds. A frame of a slow host may pass two of
// the steps of a block that runs several times a cycle.
inline int TimesAtStep(Steps steps) { return steps.PassedInFrame(); }

// Runs `work` once when the frame passed any of `steps`, handing it the span of all that it passed: a law flown at
// every other step takes its changes over two runs when a slow host's frame passed two of its steps, and over one when
// it passed one, as it does at every frame of a host that keeps up; at 4x each of them is worth four, and after a
// change of rate each is worth the mean rate of the steps since its previous run. Returns whether it ran.
template <std::invocable<Span> Work>
bool RunAt(Steps steps, Work&& work) {
  const int passed = steps.PassedInFrame();
  if (passed == 0) return false;
  work(Span{steps.RunsOverLast(passed)});
  return true;
}

// The mean of a value over the last cycle. It rises from 0 during the first one.
class SlotRingAverage {
 public:
  // Stores the sample for the steps of this frame and returns the mean.
  double Add(double sample) {
    Store(sample);
    return std::accumulate(samples_.begin(), samples_.end(), 0.0) / kStepsPerCycle;
  }

  // The same, but the mean over the last simulated second, each step's sample weighed by the simulated time that the
  // step covered: fewer steps when time runs faster, and a mean that moves on smoothly when the rate changes between
  // frames, since the steps kept at the old rate still stand for the time they covered.
  double AddOverASecond(double sample) {
    Store(sample);
    return MeanOverASecond(sample);
  }

  // The same for a value worked out only at `worked`, which stands at `standing` between: each of the frame's steps
  // holds what real time held over the eighteenths that it covered. A step of a frame that passed several holds the
  // value or the standing one as real time held it at that step; a step worth several eighteenths holds them in the
  // shares that real time's steps do.
  double AddOverASecond(double sample, Steps worked, double standing) {
    const double share = 1.0 * worked.Count() / kStepsPerCycle;
    StoreEach([&](int slot) {
      if (StepLengthEach() > 1) return sample * share + standing * (1 - share);
      return worked.Has(slot) ? sample : standing;
    });
    return MeanOverASecond(sample);
  }

  // What the means of the coming runs have yet to take of the samples stored, each step's sample standing for each
  // eighteenth that the step covered. Each run's mean over the last second takes an eighteenth's sample an eighteenth
  // of the way, in the eighteen runs from that eighteenth's own on: one that ended j eighteenths before this frame's
  // end is owed 17 - j eighteenths of itself. The means of a stretch of runs so sum to the samples stored over it, less
  // what this grew by. Read in the frame that stored last, after it stored.
  double StillToCount() const {
    double owed = 0;
    double age = 0;
    for (int back = 0; back < kStepsPerCycle && age < kStepsPerCycle; ++back) {
      const int slot = SlotBack(back);
      if (spans_[slot] <= 0) break;
      const double taken = std::min(spans_[slot], kStepsPerCycle - age);
      owed += samples_[slot] * taken * (kStepsPerCycle - 1 - age - (taken - 1) / 2) / kStepsPerCycle;
      age += taken;
    }
    return owed;
  }

  // The same over a reading of the aircraft, which a frame takes once, at its end. Each eighteenth of a simulated
  // second that a longer frame covered holds what a tick at its end would have read, on the straight way from the
  // reading before to this one; at real time on a host that keeps up that is the reading alone. So the mean over the
  // last second is the same at every rate for a reading that moves on steadily, also where the second begins inside an
  // older frame. Had each reading stood for the whole of its frame, the mean at 16x would be the last frame's reading,
  // half a second ahead of the same mean at real time, and at a change of rate it would jump by the difference, which
  // the localizer's law took for a rate.
  // A frame over no time stores nothing: the aircraft stood still, and the mean stands.
  double AddReadingOverASecond(double reading) {
    if (!ClockMoved()) return MeanOverASecond(reading);
    if (reading_tick_ != schedule.ticks_flown) {  // the first reading of the frame; a second takes the same way
      way_from_ = last_reading_.value_or(reading);
      reading_tick_ = schedule.ticks_flown;
    }
    last_reading_ = reading;
    const double frame = schedule.step_length;
    if (frame <= 1) return AddOverASecond(reading);
    const double each = StepLengthEach();
    for (int back = 0; back < StepsInFrame(); ++back) {
      const int slot = SlotBack(back);
      ways_[slot] = {way_from_, reading, frame, frame - (back + 1) * each, frame - back * each};
      samples_[slot] = ways_[slot].MeanOfLast(each);
      spans_[slot] = each;
    }
    return MeanOverASecond(reading);
  }

  // A reading that a frame took while no mean was kept over it: the first frame that adds one goes its way from there,
  // as real time's runs over that frame read the value moving on, and not from its own reading over the whole frame.
  void SeeReading(double reading) { last_reading_ = reading; }

 private:
  // The part of a frame's way from the reading before to its own that a step covered: `from` to `to` eighteenths into
  // a frame of `frame` of them, whose eighteenth ending at k reads `before` moved on by k / `frame` of the way to
  // `reading`. A sample that stands for its whole step is a way that goes nowhere.
  struct Way {
    double before = 0;
    double reading = 0;
    double frame = 1;
    double from = 0;
    double to = 1;

    // The mean over the last `eighteenths` of the step: where the second begins inside an older step, it takes the
    // end of that step's way, not the mean of all of it.
    double MeanOfLast(double eighteenths) const {
      const double start = std::max(to - eighteenths, from);
      if (to <= start) return reading;
      const double moved = reading - before;
      const auto integral = [&](double t) {  // from the frame's start to t
        const double whole = std::floor(t);  // the eighteenths up to t, each at what its tick read
        const double next = before + moved * std::min(whole + 1, frame) / frame;
        return whole * before + moved * whole * (whole + 1) / (2 * frame) + (t - whole) * next;
      };
      return (integral(to) - integral(start)) / (to - start);
    }
  };

  // Over the last 18 eighteenths, newest step first; the step in which the second begins gives only its end.
  double MeanOverASecond(double none_seen) const {
    double sum = 0;
    double seen = 0;
    for (int back = 0; back < kStepsPerCycle && seen < kStepsPerCycle; ++back) {
      const int slot = SlotBack(back);
      if (spans_[slot] <= 0) break;
      const double taken = std::min(spans_[slot], kStepsPerCycle - seen);
      sum += (taken < spans_[slot] ? ways_[slot].MeanOfLast(taken) : samples_[slot]) * taken;
      seen += taken;
    }
    return seen > 0 ? sum / seen : none_seen;
  }

  // A frame in which the host's clock stood still covers no time, and leaves the steps' spans as they were.
  void Store(double sample) {
    StoreEach([sample](int) { return sample; });
  }
  template <std::invocable<int> SampleAt>
  void StoreEach(SampleAt&& sample_at) {
    const std::uint32_t steps = StepsOfFrame();
    for (int slot = 0; slot < kStepsPerCycle; ++slot) {
      if ((steps >> slot & 1) == 0) continue;
      const double sample = sample_at(slot);
      samples_[slot] = sample;
      ways_[slot] = {sample, sample};
      if (ClockMoved()) spans_[slot] = StepLengthEach();
    }
  }

  std::array<double, kStepsPerCycle> samples_{};
  std::array<Way, kStepsPerCycle> ways_{};
  std::optional<double> last_reading_;
  double way_from_ = 0;  // the reading before this frame's
  std::int64_t reading_tick_ = kNeverFlown;
  std::array<double, kStepsPerCycle> spans_ = [] {  // eighteenths of a simulated second that each step covered
    std::array<double, kStepsPerCycle> real_time{};
    real_time.fill(1);
    return real_time;
  }();
};

// The most of a value that each frame gives, over the frames of the last cycle. What a law works out in a frame is
// held over the next, whose length no frame knows: on a host whose frames change from one to the next, a command
// worked out in a short frame may be held over a long one, and a law that a long frame would carry too far takes the
// longest of the host's recent frames.
class SlotRingMost {
 public:
  // Stores the frame's value for the steps that it passed.
  void Add(double sample) {
    const std::uint32_t steps = StepsOfFrame();
    for (int slot = 0; slot < kStepsPerCycle; ++slot)
      if ((steps >> slot & 1) != 0) samples_[slot] = sample;
  }
  // Of the steps stored so far and `sample`: `sample` when none is stored.
  double Most(double sample) const {
    double most = sample;
    for (const double stored : samples_)
      if (!std::isnan(stored)) most = std::max(most, stored);
    return most;
  }

 private:
  std::array<double, kStepsPerCycle> samples_ = [] {
    std::array<double, kStepsPerCycle> none{};
    none.fill(std::numeric_limits<double>::quiet_NaN());
    return none;
  }();
};

// Whether time runs faster than real time. Work done once or twice a cycle then waits that many times longer in
// simulated time, and what must follow the flight as closely as at real time is done on every frame.
inline bool TimeRunsFaster() { return StepLengthEach() > 1; }

// Whether a frame covers more than an eighteenth of a simulated second. Then a height or a needle may cross a
// threshold between two of the slots on which a mode is flown, and a transition that must come at its height is
// watched for on every frame.
inline bool FramesAreLong() { return schedule.step_length > 1; }

// A work with its steps, and the frames between them on which it also runs: those for which `every_frame` holds. The
// works and their rules are listed in fbw/cycle.h.
struct Paced {
  Steps steps;
  bool (*every_frame)();
};

// The first of real time's moments at one of `steps` that the frame's work stands for (Schedule::moment), counted as
// the moments are; none when it stands for none of them.
inline std::optional<double> FirstMomentAt(Steps steps) {
  for (double moment = std::ceil(schedule.moments_from); moment < schedule.moments_to; ++moment) {
    const int slot = (static_cast<int>(moment) % kStepsPerCycle + kStepsPerCycle) % kStepsPerCycle;
    if (steps.Has(slot)) return moment;
  }
  return std::nullopt;
}
// How many of real time's moments at `steps` the frame's work stands for, counted as the moments are.
inline int MomentsAt(Steps steps) {
  int moments = 0;
  for (double moment = std::ceil(schedule.moments_from); moment < schedule.moments_to; ++moment) {
    const int slot = (static_cast<int>(moment) % kStepsPerCycle + kStepsPerCycle) % kStepsPerCycle;
    if (steps.Has(slot)) ++moments;
  }
  return moments;
}
// The share of the time that the host flew in this frame at which the last of real time's moments at `steps` within it
// came: 1 at the frame's end; none when the frame flew over none of them. These are the moments that the frame itself
// covers, and not those that its work is held over (FirstMomentAt): what real time reads of the aircraft at one of
// them lies between the end of the frame before and this one's. The frame is as long as the moments that it covers,
// one a tick of real time.
inline double FrameLengthInMoments() { return TimeRunsFaster() ? schedule.step_length : schedule.frame.ticks; }
inline std::optional<double> ShareOfFrameAtMoment(Steps steps) {
  const double length = FrameLengthInMoments();
  if (length <= 0) return std::nullopt;
  const double end = schedule.moment;
  for (double moment = std::floor(end); moment > end - length; --moment) {
    const int slot = (static_cast<int>(moment) % kStepsPerCycle + kStepsPerCycle) % kStepsPerCycle;
    if (steps.Has(slot)) return (moment - (end - length)) / length;
  }
  return std::nullopt;
}
// Whether the frame's work stands for one of real time's moments at `steps`: when time runs faster, the work that real
// time does at them comes at the same moments of the flight, within a frame; at real time or slower, at the steps.
inline bool AtRealTimesMoment(Steps steps) {
  return TimeRunsFaster() ? FirstMomentAt(steps).has_value() : AtStep(steps);
}
// How many times a work done once at each of `steps` comes in this frame: at each of real time's moments that the
// frame's work stands for when time runs faster, and at real time and slower once, when the frame passed any of them.
inline int TimesAtRealTimesMoments(Steps steps) {
  if (TimeRunsFaster()) return MomentsAt(steps);
  return AtStep(steps) ? 1 : 0;
}
// The same, but at real time and slower too for the steps that the frame's work is held over, and not those it
// passed: for a copy of what the main module sends in the same frame, before this module's work. The main module sends
// at the slots that the frame passed, worked out at the frame's end; a copy at the steps that it passed would read
// what was sent at a later slot than its own step, a copy for the steps after the frame's end never does. On a host
// that keeps up it is the frame's own step.
inline bool AtMomentHeldFor(Steps steps) { return FirstMomentAt(steps).has_value(); }

// Whether the work is due in this frame: at one of its steps, or on every frame while its rule holds.
inline bool IsDue(const Paced& work) { return AtStep(work.steps) || work.every_frame(); }
// Whether the work is due in this frame only by its rule, the frame passing none of its steps.
inline bool IsDueBetweenSteps(const Paced& work) { return !AtStep(work.steps) && work.every_frame(); }

// Runs a law on every frame while its rule holds, or else at its steps as RunAt does. Flown on every frame, it is
// handed the share of the frame's time that its steps stand for: a law of six steps a cycle takes a third of each
// frame, so that its sums grow, and its rate terms damp, by the simulated second as they do at its steps. Returns
// whether it ran.
// After frames flown so, the run at its steps takes only the time that they left, and frames flown so after a run at
// its steps take the time since it, so that a rule that holds in some frames and not in others neither counts a step
// twice nor leaves one out.
template <std::invocable<Span> Work>
bool RunPaced(const Paced& law, Work&& work) {
  auto run = std::find_if(schedule.paced_runs.begin(), schedule.paced_runs.end(),
                          [&](const Schedule::PacedRun& r) { return r.law == &law || r.law == nullptr; });
  if (run == schedule.paced_runs.end()) throw std::logic_error("more laws paced by a rule than the schedule keeps");
  run->law = &law;
  if (!law.every_frame()) {
    const int passed = law.steps.PassedInFrame();
    if (passed == 0) return false;
    work(Span{law.steps.RunsOverLast(passed, run->flown_to)});
    run->flown_to = law.steps.LastPassedTick();
    return true;
  }
  if (!ClockMoved()) {
    work(Span{0});
    return true;
  }
  work(Span{law.steps.RunsSince(run->flown_to)});
  run->flown_to = schedule.ticks_flown;
  return true;
}

}  // namespace k40::fbw
