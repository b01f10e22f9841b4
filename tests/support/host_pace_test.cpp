#include "support/host_pace.h"

#include <gtest/gtest.h>

#include <vector>

namespace k40 {
namespace {

// A host's frames, in ticks, from a long run of frames of one tick on, and the rate that each rate comes back to.
TEST(HostPace, TimeComesBackWhenLongFramesAreTheHostsPaceAndNotForAHiccup) {
  const struct {
    const char* host;
    std::vector<int> frames;  // the newest last
    double rate, flown;
  } kHosts[] = {
      {"keeping up", {}, 16, 16},
      {"one hiccup of two frames of two ticks", {2, 1, 1, 1, 1, 2, 1, 1, 1}, 16, 16},
      {"a stall of a real second", {18}, 16, 16},
      {"three frames a second, the third: half of the last two seconds", {6, 6, 6}, 16, 16},
      {"three frames a second, the fourth", {6, 6, 6, 6}, 16, 2},
      {"three frames a second, at the rate it allows", {6, 6, 6, 6, 6, 6}, 2, 2},
      {"one frame a second", {18, 18}, 16, 1},
      {"nine frames a second", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 16, 8},
      {"a stall every other frame", {18, 1, 18, 1}, 4, 1},
      {"18, 1, 9, 2, 6 and 3 frames a second", {1, 18, 2, 9, 3, 6, 1, 18, 2, 9, 3, 6}, 4, 2},
      {"slower than real time", {18, 18}, 0.5, 0.5},
  };
  for (const auto& host : kHosts) {
    HostPace pace;
    for (int frame = 0; frame < 2 * HostPace::kJudgedTicks; ++frame) pace.Add(1);
    for (const int ticks : host.frames) pace.Add(ticks);
    pace.Add(0);  // a paused frame changes nothing
    EXPECT_EQ(pace.FastestFlownRate(host.rate), host.flown) << host.host;
  }
}

TEST(HostPace, CountsTheHostsFramesASecond) {
  HostPace pace;
  EXPECT_EQ(pace.FramesASecond(), 0);
  for (int frame = 0; frame < 20; ++frame) pace.Add(6);
  EXPECT_EQ(pace.FramesASecond(), 3);
  pace.Add(18);
  pace.Add(18);
  EXPECT_EQ(pace.FramesASecond(), 1);
}

}  // namespace
}  // namespace k40
