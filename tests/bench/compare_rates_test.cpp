#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bench/compare_rates/runs.h"
#include "support/text.h"

namespace k40::bench {
namespace {

constexpr double kTick = 1.0 / 18;

const Host& HostNamed(const std::string& name) {
  for (const Host& host : Hosts())
    if (host.Name() == name) return host;
  throw std::runtime_error("no host " + name);
}

// Where real time gives the pilot's input to be compared with each host, so that its modules' step sees the input on
// the tick that the host's step does. Every host's frame ends together every 48 ticks (2 2/3 s), so "at 37" is tick
// 672 and "at 53" tick 960; a host of 16 ticks a frame hands the input to its step at the next frame's end, tick 688,
// which real time's step reaches from an input given on tick 687.
TEST(CompareRates, RealTimeGivesEachInputOnTheTickBeforeTheHostsStepSeesIt) {
  const struct {
    const char* host;
    double at;
    int frame_ticks, delay_ticks;
    double moment, given_at_real_time;  // simulated seconds since the run began
  } kCases[] = {
      {"1x, 18 fps", 37, 1, 0, 672 * kTick, 672 * kTick},     {"16x, 18 fps", 37, 16, 15, 672 * kTick, 687 * kTick},
      {"16x, 18 fps", 53, 16, 15, 960 * kTick, 975 * kTick},  {"16x, 18 fps", 0, 16, 15, 0, 15 * kTick},
      {"4x, 6 fps", 37, 12, 11, 672 * kTick, 683 * kTick},    {"2x, 3 fps", 37, 12, 11, 672 * kTick, 683 * kTick},
      {"2x, 3 fps", 112, 12, 11, 2016 * kTick, 2027 * kTick},  // a moment that every host reaches as written
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Format("%s at %g", c.host, c.at));
    const Host& host = HostNamed(c.host);
    EXPECT_EQ(host.FrameTicks(), c.frame_ticks);
    EXPECT_EQ(host.InputDelayTicks(), c.delay_ticks);
    EXPECT_NEAR(MomentEveryHostReaches(c.at), c.moment, 1e-9);
    EXPECT_NEAR(InputMoment(c.at, false, host.InputDelayTicks()), c.given_at_real_time, 1e-9);
    // What the modules pass on to the aircraft from their handlers reaches it at the moment on every host.
    EXPECT_NEAR(InputMoment(c.at, true, host.InputDelayTicks()), c.moment, 1e-9);
  }
}

// Real time begun later shows what the aircraft itself does on a host: by the first, the middle and the last tick by
// which the host's frame can put a moment of the run off from where real time puts it.
TEST(CompareRates, RealTimeIsBegunLaterByTicksWithinEachHostsFrame) {
  EXPECT_EQ(HostNamed("1x, 18 fps").LaterStartTicks(), std::vector<int>{});
  EXPECT_EQ(HostNamed("16x, 18 fps").LaterStartTicks(), (std::vector<int>{1, 8, 15}));
  EXPECT_EQ(HostNamed("4x, 6 fps").LaterStartTicks(), (std::vector<int>{1, 6, 11}));
  EXPECT_EQ(HostNamed("2x, 3 fps").LaterStartTicks(), (std::vector<int>{1, 6, 11}));
}

// Only a run with an input that waits on the modules' step flies real time once for each delay: the takeoff's keys,
// stick and clicks; the rejected takeoff and the reversers move the levers, which the modules pass straight on.
TEST(CompareRates, RealTimeIsFlownLateOnlyForTheRunsWithInputsForTheStep) {
  const struct {
    const char* run;
    bool for_the_step;
  } kCases[] = {{"cold start", false}, {"takeoff to 5,000 ft", true}, {"rejected takeoff", false}, {"landing", false},
                {"reverse", false},    {"pressurisation", false}};
  for (const auto& c : kCases) {
    bool found = false;
    for (const bench::Run& run : Runs()) {
      if (run.name != std::string(c.run)) continue;
      found = true;
      EXPECT_EQ(run.TimesInputsForTheStep(), c.for_the_step) << c.run;
    }
    EXPECT_TRUE(found) << c.run;
  }
}

}  // namespace
}  // namespace k40::bench
