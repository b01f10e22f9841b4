#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/compare_rates/runs.h"
#include "bench/compare_rates/spread.h"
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
      {"1x, 3 fps", 112, 6, 5, 2016 * kTick, 2021 * kTick},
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
  EXPECT_EQ(HostNamed("1x, 3 fps").LaterStartTicks(), (std::vector<int>{1, 3, 5}));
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

// A compass direction is compared round the circle: in the hold the route's heading read 1.48 where real time read
// 347.3 to 359.2, 2.28 degrees on across north and no departure of 345.8. Other values, and a direction's 999 for none,
// are compared as numbers.
TEST(CompareRates, ACompassDirectionIsComparedRoundTheCircle) {
  const struct {
    const char* name;
    std::vector<double> real_time;
    double value;
    double low, high, width, off;
  } kCases[] = {
      {"lnav_hdg", {347.3, 359.2, 352}, 1.48, 347.3, 359.2, 11.9, 2.28},
      {"lnav_hdg", {347.3, 359.2, 352}, 340, 347.3, 359.2, 11.9, 7.3},
      {"lnav_hdg", {358, 2, 359.5}, 0, 358, 2, 4, 0},  // an arc across north holds north
      {"lnav_hdg", {358, 2, 359.5}, 5, 358, 2, 4, 3},
      {"lnav_hdg", {358, 2, 359.5}, 350, 358, 2, 4, 8},
      {"lnav_hdg", {90, 270}, 10, 90, 270, 180, 80},        // half the circle: either way round is as short
      {"zx_dest_rwy_trk", {355, 5}, 180, 355, 5, 10, 175},  // the farthest a direction can lie
      {"zx_dest_rwy_fac", {280, 281}, 280.5, 280, 281, 1, 0},
      {"lnav_hdg", {999}, 90, 999, 999, 0, 909},  // no guidance at real time
      {"lnav_hdg", {90, 999}, 100, 90, 999, 909, 0},
      {"ZX_FD_Bank", {347.3, 359.2}, 1.48, 347.3, 359.2, 11.9, 345.82},  // no direction
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Format("%s %g", c.name, c.value));
    Spread spread(IsCompassDirection(c.name));
    for (const double v : c.real_time) spread.Add(v);
    spread.Add(NAN);  // not published on that sample
    EXPECT_NEAR(spread.Low(), c.low, 1e-9);
    EXPECT_NEAR(spread.High(), c.high, 1e-9);
    EXPECT_NEAR(spread.Width(), c.width, 1e-9);
    EXPECT_NEAR(spread.Off(c.value), c.off, 1e-9);
  }
}

}  // namespace
}  // namespace k40::bench
