#include "support/host_pace.h"

#include <gtest/gtest.h>

#include <vector>

namespace k40 {
namespace {

// A frame is flyable while it covers a simulated second at most: 16x on one of a tick, 8x on two, 1x on a real second.
TEST(HostPace, AFrameIsFlyableUpToASimulatedSecond) {
  const struct {
    double rate;
    int ticks;
    double flyable;
  } kFrames[] = {
      {16, 1, 16}, {16, 2, 8}, {16, 3, 4}, {16, 6, 2}, {16, 9, 2}, {16, 18, 1},
      {8, 2, 8},   {8, 3, 4},  {4, 6, 2},  {2, 9, 2},  {1, 18, 1}, {0.25, 18, 0.25},
  };
  for (const auto& frame : kFrames)
    EXPECT_EQ(HostPace::FlyableRate(frame.rate, frame.ticks), frame.flyable) << frame.rate << "x, " << frame.ticks;
}

// What the host's recent frames allow: the longest of the last three real seconds rules, so that a hiccup costs the
// rate until it is three seconds old, and a host that stays slow keeps it down.
TEST(HostPace, TheRateGoesBackUpOnlyOnceTheHostHasKeptUp) {
  const struct {
    const char* host;
    std::vector<int> frames;  // the newest last
    double rate, flown;
  } kHosts[] = {
      {"keeping up", {}, 16, 16},
      {"a hiccup of a frame of two ticks, a real second ago",
       {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       16,
       8},
      {"a stall of a real second, just now", {18}, 16, 1},
      {"three frames a second, at once", {6}, 16, 2},
      {"nine frames a second", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 16, 8},
      {"slower than real time", {18, 18}, 0.5, 0.5},
  };
  for (const auto& host : kHosts) {
    HostPace pace;
    for (int frame = 0; frame < HostPace::kKeptUpTicks; ++frame) pace.Add(1);
    for (const int ticks : host.frames) pace.Add(ticks);
    pace.Add(0);  // a paused frame changes nothing
    EXPECT_EQ(pace.FastestFlownRate(host.rate), host.flown) << host.host;
  }
  HostPace pace;
  pace.Add(18);
  for (int frame = 0; frame < HostPace::kKeptUpTicks - 1; ++frame) pace.Add(1);
  EXPECT_EQ(pace.FastestFlownRate(16), 1) << "the stall is still within the three seconds";
  pace.Add(1);
  EXPECT_EQ(pace.FastestFlownRate(16), 16) << "three seconds kept up";
}

// The figure given to the crew is the host's frame rate now, not a mean over frames that kept up.
TEST(HostPace, CountsTheHostsFramesASecondNow) {
  HostPace pace;
  EXPECT_EQ(pace.FramesASecond(), 0);
  for (int frame = 0; frame < 40; ++frame) pace.Add(1);
  EXPECT_EQ(pace.FramesASecond(), 18);
  pace.Add(6);
  EXPECT_EQ(pace.FramesASecond(), 3);
  pace.Add(3);
  EXPECT_EQ(pace.FramesASecond(), 6);
  pace.Add(18);
  EXPECT_EQ(pace.FramesASecond(), 1);
}

}  // namespace
}  // namespace k40
