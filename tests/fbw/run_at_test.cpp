// The span that a law run at some of the cycle's steps is handed: the time since its previous run, counted in its runs
// at real time, at steady rates, on slow hosts and when the rate changes between frames.

#include <gtest/gtest.h>

#include <vector>

#include "fbw/cycle.h"
#include "fbw/schedule.h"

namespace k40::fbw {
namespace {

class RunAtSteps : public testing::Test {
 protected:
  ~RunAtSteps() override { schedule = {}; }

  // Flies one frame of `ticks` at `rate` and returns the span that the law was handed, or -1 when it did not run.
  double Frame(Steps law, double rate, int ticks = 1) {
    MoveOn(FrameTime{.ticks = ticks, .rate = rate});
    double handed = -1;
    RunAt(law, [&](Span span) { handed = span.runs; });
    return handed;
  }

  // The spans handed over `frames` frames whose rates follow `rates` in turn, each held for `held` frames.
  std::vector<double> Spans(Steps law, const std::vector<double>& rates, int held, int frames, int ticks = 1) {
    std::vector<double> spans;
    for (int frame = 0; frame < frames; ++frame) {
      const double span = Frame(law, rates[frame / held % rates.size()], ticks);
      if (span >= 0) spans.push_back(span);
    }
    return spans;
  }
};

constexpr Steps kTwiceACycle = Steps::Drawn("x........x........");
constexpr Steps kEveryOtherStep = Steps::Drawn("x.x.x.x.x.x.x.x.x.");

TEST_F(RunAtSteps, HandsTheRunsThatTheTimeSinceTheLastRunIsWorth) {
  struct Case {
    const char* flown;
    Steps law;
    std::vector<double> rates;
    int held;
    int ticks;
    std::vector<double> spans;
  };
  const Case cases[] = {
      {"1x", kTwiceACycle, {1}, 1, 1, {1, 1, 1, 1}},
      {"16x", kTwiceACycle, {16}, 1, 1, {16, 16, 16, 16}},
      // Frames of four ticks pass two of the law's steps, each worth the rate.
      {"2x on a host of 4.5 frames", kEveryOtherStep, {2}, 1, 4, {4, 4, 4, 4, 4, 4, 4, 4, 4}},
      // The steps up to the run at step 9 were flown at 1, 1, 1, 16, 16, 16, 1, 1 and 1x: 54 eighteenths in nine
      // steps, 6x on average; those up to step 0, at 16, 16, 16, 1, 1, 1, 16, 16 and 16x, 11x. The step that the law
      // falls on alone would give 1 and 16.
      {"1x and 16x in turn every 3 frames", kTwiceACycle, {1, 16}, 3, 1, {6, 11, 6, 11}},
  };
  for (const Case& c : cases) {
    schedule = {};
    EXPECT_EQ(Spans(c.law, c.rates, c.held, 2 * kStepsPerCycle / c.ticks, c.ticks), c.spans) << c.flown;
  }
}

// A paused frame runs nothing, and the steps flown before it still count at the rate at which they were flown.
TEST_F(RunAtSteps, APauseAddsNoTime) {
  schedule = {};
  for (int frame = 1; frame < 9; ++frame) Frame(kTwiceACycle, frame < 5 ? 1 : 10);
  EXPECT_EQ(Frame(kTwiceACycle, 10, 0), -1);
  EXPECT_DOUBLE_EQ(Frame(kTwiceACycle, 10), (4 * 1 + 5 * 10) / 9.0);
}

// A law flown on every frame while the frames are long, and at every other step while not: with 1x and 16x in turn,
// its runs add up to the time flown, each step counted once, as at either rate alone.
TEST_F(RunAtSteps, ALawPacedByARuleCountsEachStepOnce) {
  static constexpr Paced kFlownWhileLong = {kEveryOtherStep, FramesAreLong};
  for (const auto& [flown, rates] : {std::pair{"1x", std::vector{1.0}}, {"16x", {16.0}}, {"1x and 16x", {1.0, 16.0}}}) {
    schedule = {};
    double runs = 0;
    double eighteenths = 0;
    for (int frame = 0; frame < 2 * kStepsPerCycle; ++frame) {
      const double rate = rates[frame / 3 % rates.size()];
      MoveOn(FrameTime{.ticks = 1, .rate = rate});
      eighteenths += rate;
      RunPaced(kFlownWhileLong, [&](Span span) { runs += span.runs; });
    }
    EXPECT_DOUBLE_EQ(runs, eighteenths * kEveryOtherStep.Count() / kStepsPerCycle) << flown;
  }
}

// A copy of what the main module sends in the same frame stands for the steps that the frame's work is held over, from
// its end over as many as it passed. At real time on a host of 3 frames a second, from step 0 on, the frames end at
// steps 6, 12 and 0: the first stands for steps 6 to 11 and copies, the second for 12 to 17 and copies, the third for 0
// to 5 and does not, where at the steps that they passed (1 to 6, 7 to 12, 13 to 0) the second would not and the third
// would. On a host that keeps up it is the frame's own step. After a frame that stalled for a second, a frame of one
// tick on a copy's step still copies.
TEST_F(RunAtSteps, ACopyStandsForTheStepsAfterTheFrame) {
  constexpr Steps kCopy = Steps::Drawn("......x.......x...");
  const auto copies = [&](int ticks, int frames) {
    std::vector<bool> due;
    for (int frame = 0; frame < frames; ++frame) {
      MoveOn(FrameTime{.ticks = ticks, .rate = 1});
      due.push_back(AtMomentHeldFor(kCopy));
    }
    return due;
  };
  schedule = {};
  EXPECT_EQ(copies(6, 6), (std::vector<bool>{true, true, false, true, true, false}));
  schedule = {};
  const std::vector<bool> kept_up = copies(1, 2 * kStepsPerCycle);
  for (int step = 0; step < 2 * kStepsPerCycle; ++step)
    EXPECT_EQ(kept_up[step], kCopy.Has((step + 1) % kStepsPerCycle));
  schedule = {};
  copies(1, 5);  // to step 5
  copies(kStepsPerCycle, 1);
  EXPECT_EQ(copies(1, 1), std::vector<bool>{true}) << "on step 6 after a stall";
}

// The laws take one rate, the one at which the host flew the frame: a frame of a real second at 16x is flown by the
// laws as one simulated second, and yet it was 16x, at which the hands-off bank hold is off and the gains are those of
// 16x.
TEST_F(RunAtSteps, TheLawsRateIsTheRateTheFrameWasFlownAt) {
  const struct {
    double rate;
    int ticks;
    bool holds_bank;
    double high_change;  // the vertical speed law's gain on the change of its error above 24,800 ft
  } kFrames[] = {
      {1, 1, true, 0.24},  {1, 18, true, 0.24},  {0.5, 1, true, 0.44}, {2, 1, true, 0.44},    {4, 9, true, 0.44},
      {8, 1, false, 0.64}, {16, 1, false, 0.64}, {16, 2, false, 0.64}, {16, 18, false, 0.64},
  };
  for (const auto& frame : kFrames) {
    MoveOn(FrameTime{.ticks = frame.ticks, .rate = frame.rate});
    EXPECT_EQ(LawsRate(), frame.rate) << frame.rate << "x, " << frame.ticks << " ticks";
    EXPECT_EQ(HoldsBankHandsOff(), frame.holds_bank) << frame.rate << "x, " << frame.ticks << " ticks";
    EXPECT_EQ(RowForRate(kHighVerticalSpeedGains, LawsRate()).change, frame.high_change) << frame.rate << "x";
  }
}

// A sum that the law weakens in each of its runs, as the pitch law's while its authority fades in after lift-off, comes
// over a long frame to what it comes to over as many runs at real time: here from 10, adding 1 and keeping half in
// each run, 5.5, 3.25 and 2.125 after one, two and three runs.
TEST(KeptSum, ComesOverALongFrameToWhatItsRunsAtRealTimeGive) {
  const struct {
    double runs, kept, after;
  } kSpans[] = {
      {1, 0.5, 5.5}, {2, 0.5, 3.25}, {3, 0.5, 2.125}, {16, 1, 26}, {16, 0, 0}, {0, 0.5, 10},
  };
  for (const auto& span : kSpans)
    EXPECT_DOUBLE_EQ(Span{span.runs}.KeptSumOverRuns(10, 1, span.kept), span.after) << span.runs << " runs";
  // Kept all but a trillionth, sixteen runs add sixteen, as a sum that keeps all of itself does.
  EXPECT_NEAR(Span{16}.KeptSumOverRuns(0, 1, 1 - 1e-12), 16, 1e-9);
}

}  // namespace
}  // namespace k40::fbw
