#include "support/clocks.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/frame_clock.h"

namespace k40 {
namespace {

static_assert(1.5_sim_s + 0.5_sim_s == 2_sim_s && 3_real_s - 1_real_s == 2_real_s);
static_assert(2 * 1.5_sim_s == 3_sim_s && 3_sim_s / 2 == 1.5_sim_s && 3_sim_s / 1.5_sim_s == 2);
static_assert(!std::is_constructible_v<SimSeconds, RealSeconds> && !std::is_constructible_v<RealSeconds, SimSeconds>);

// A countdown, wound and run down frame by frame: what each frame's Run says, and what is left after it.
TEST(Countdown, RunsDownByEachFrameAndStopsAtZero) {
  constexpr double kTick = 1.0 / 18;
  const struct {
    const char* what;
    double start;  // below 0: not wound again
    std::vector<double> frames;
    bool reached_on_last;
    double left;
  } kCases[] = {
      {"part of it", 1, {0.25, 0.5}, false, 0.25},
      {"to zero exactly", 1, {0.25, 0.75}, true, 0},
      {"past zero in a long frame", 0.1, {1}, true, 0},
      {"three real seconds in 54 ticks, whatever their rounding", 3, std::vector<double>(54, kTick), true, 0},
      {"paused frames leave it", 2, {0, 0, 0}, false, 2},
      {"it stays at zero", 0.5, {0.5, 0.5}, false, 0},
      {"never wound", -1, {1}, false, 0},
  };
  for (const auto& c : kCases) {
    SimCountdown countdown;
    if (c.start >= 0) countdown.Start(SimSeconds(c.start));
    bool reached = false;
    for (const double frame : c.frames) reached = countdown.Run(SimSeconds(frame));
    EXPECT_EQ(reached, c.reached_on_last) << c.what;
    EXPECT_NEAR(countdown.Left().value, c.left, 1e-12) << c.what;
    EXPECT_EQ(countdown.Running(), c.left > 0) << c.what;
  }
  // 53 ticks leave one to run.
  RealCountdown box;
  box.Start(3_real_s);
  for (int tick = 0; tick < 53; ++tick) EXPECT_FALSE(box.Run(RealSeconds(kTick))) << tick;
  EXPECT_TRUE(box.Running());
  box.Stop();
  EXPECT_FALSE(box.Running());
}

TEST(Stopwatch, AddsEachFrameUpToItsCeiling) {
  SimStopwatch watch;
  EXPECT_FALSE(watch.Reached(0.1_sim_s));
  EXPECT_TRUE(watch.Reached(0_sim_s));
  for (int frame = 0; frame < 5; ++frame) watch.Run(1_sim_s);
  EXPECT_EQ(watch.Elapsed(), 5_sim_s);
  EXPECT_TRUE(watch.Reached(5_sim_s));
  EXPECT_FALSE(watch.Reached(5.5_sim_s));
  watch.Run(10_sim_s, 8_sim_s);
  EXPECT_EQ(watch.Elapsed(), 8_sim_s);
  watch.Run(0_sim_s);  // a paused frame
  EXPECT_EQ(watch.Elapsed(), 8_sim_s);
  watch.Reset();
  EXPECT_EQ(watch.Elapsed(), 0_sim_s);
}

// The whole eighteenths that frames at a rate and frame rate give, frame by frame: as many in a simulated second at
// every rate and on a host of any frame rate.
TEST(SimEighteenths, GivesEachFrameItsWholeEighteenthsAndCarriesTheRest) {
  const struct {
    const char* what;
    FrameTime frame;
    int frames;
    std::vector<int> taken;  // by the first frames
    int in_all;
  } kCases[] = {
      {"1x on a host that keeps up", {.ticks = 1, .rate = 1}, 18, {1, 1, 1}, 18},
      {"a quarter of real time", {.ticks = 1, .rate = 0.25}, 72, {0, 0, 0, 1, 0, 0, 0, 1}, 18},
      {"16x", {.ticks = 1, .rate = 16}, 18, {16, 16}, 288},
      {"1x on a host of three frames a second", {.ticks = 6, .rate = 1}, 3, {6, 6, 6}, 18},
      {"4x on six", {.ticks = 3, .rate = 4}, 6, {12, 12}, 72},
      {"paused", {.ticks = 0, .rate = 16}, 10, {0, 0}, 0},
  };
  for (const auto& c : kCases) {
    SimEighteenths eighteenths;
    int in_all = 0;
    for (int frame = 0; frame < c.frames; ++frame) {
      const int taken = eighteenths.Take(c.frame.Simulated());
      if (frame < std::ssize(c.taken)) {
        EXPECT_EQ(taken, c.taken[frame]) << c.what << ", frame " << frame;
      }
      in_all += taken;
    }
    EXPECT_EQ(in_all, c.in_all) << c.what;
  }
  // A frame of one and a half eighteenths, then another: one, then two.
  SimEighteenths carried;
  EXPECT_EQ(carried.Take(SimSeconds(1.5 / 18)), 1);
  EXPECT_EQ(carried.Take(SimSeconds(1.5 / 18)), 2);
}

}  // namespace
}  // namespace k40
