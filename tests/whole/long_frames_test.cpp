// Seattle to Portland at four times real time, flown on a host so busy that it draws few frames a second. A frame of up
// to a simulated second is flown as it comes; when the frames stay longer, time comes back to the fastest rate at which
// a frame is a simulated second at most, and the flight lands on 28L with all the checks of the 4x scenario.

#include <algorithm>
#include <exception>
#include <string>

#include "fixture/flight_deck.h"
#include "support/text.h"

namespace k40 {
namespace {

struct Host {
  double rate;        // set after the preparation
  int frames;         // a real second
  double flown_rate;  // the fastest at which a frame of 18 / frames ticks is a simulated second at most
};

class LongFrames : public FlightDeck, public testing::WithParamInterface<Host> {};

TEST_P(LongFrames, FliesTheFlightAtTheFastestRateAFrameAllows) {
  const Host host = GetParam();
  StartCold();
  Set("sim.frozen", 0);
  double slowest = host.rate;
  double fastest_in_flight = 0;
  try {
    Run("include parts/seattle-portland-preparation.flight");
    Run(Format("frames-per-second %d", host.frames));
    for (double rate = 1; rate < host.rate; rate *= 2) Run("event TimeFaster");
    pilot().after_tick = [&] {
      slowest = std::min(slowest, Get("sim.rate"));
      if (!Get("sim.on_ground")) fastest_in_flight = std::max(fastest_in_flight, Get("sim.rate"));
    };
    Run("include parts/seattle-portland-climb.flight");
    Run("include parts/seattle-portland-arrival.flight");
    Run("include parts/localizer-wings-level.flight");
    Run("include parts/autoland.flight");
  } catch (const std::exception& failed) {
    ADD_FAILURE() << failed.what();
  }
  pilot().after_tick = nullptr;
  EXPECT_EQ(slowest, host.flown_rate);
  EXPECT_EQ(fastest_in_flight, host.flown_rate);
  EXPECT_EQ(Get("sim.rate"), host.flown_rate);
}

std::string HostName(const testing::TestParamInfo<Host>& info) {
  return Format("%gxAt%dFramesASecond", info.param.rate, info.param.frames);
}

INSTANTIATE_TEST_SUITE_P(, LongFrames,
                         testing::Values(Host{1, 1, 1}, Host{8, 9, 8}, Host{4, 3, 2}, Host{16, 6, 4}, Host{16, 3, 2}),
                         HostName);

}  // namespace
}  // namespace k40
