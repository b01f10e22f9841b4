#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "fixture/autopilot_flight.h"
#include "support/text.h"
#include "support/units.h"

namespace k40 {

// Both modules flying the stand-in's aircraft, once for each variant and engine family, on a host that draws its
// frames 18 times a second, or fewer.
class ClosedLoop : public AutopilotFlight, public testing::WithParamInterface<std::tuple<int, sim::EngineFamily, int>> {
 protected:
  void SetUp() override {
    std::tie(options.variant, options.engines, options.frames_per_second) = GetParam();
    StartReadyToFly();
  }

  // On the ground, where no load relief holds them back.
  void SetFlaps(int detents) {
    for (int detent = 0; detent < detents; ++detent) Event("FLAPS_INCR");
    Wait(detents > 2 ? 30 : 15);
  }

  testing::AssertionResult Reaches(std::string_view name, double value, double seconds) {
    if (WaitUntil([&] { return Get(name) == value; }, seconds)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << name << " is " << Get(name) << ", not " << value;
  }

  struct Band {
    std::string name;
    double target;
    double tolerance;
  };

  // Flies on, watching every value all the time. The worst of each goes into the test's report.
  void ExpectHolds(double seconds, const std::vector<Band>& bands) {
    std::vector<double> worst(bands.size());
    for (int second = 0; second < seconds; ++second) {
      Wait(1);
      for (std::size_t i = 0; i < bands.size(); ++i) {
        worst[i] = std::max(worst[i], std::abs(Get(bands[i].name) - bands[i].target));
      }
    }
    for (std::size_t i = 0; i < bands.size(); ++i) {
      ExpectWithin(Format("%s_within_%g_of_%g", bands[i].name.c_str(), bands[i].tolerance, bands[i].target), worst[i],
                   bands[i].tolerance);
    }
  }

  void ExpectWithin(const std::string& what, double value, double limit) {
    RecordProperty(what, Format("%.2f", value));
    EXPECT_LE(std::abs(value), limit) << what;
  }
};

inline auto EveryAircraft() {
  return testing::Combine(testing::Values(8, 9, 10),
                          testing::Values(sim::EngineFamily::Arvon, sim::EngineFamily::Morland), testing::Values(18));
}

// A host on a busy machine: its tick moves on by two or three between its frames.
inline auto OnASlowHost() {
  return testing::Combine(testing::Values(8), testing::Values(sim::EngineFamily::Arvon), testing::Values(9, 6));
}

inline std::string AircraftName(const testing::TestParamInfo<ClosedLoop::ParamType>& info) {
  const auto [variant, engines, frames] = info.param;
  const std::string aircraft = Format("%s%d", engines == sim::EngineFamily::Arvon ? "Arvon" : "Morland", variant);
  return frames == kTicksPerSecond ? aircraft : Format("%sAt%dFramesASecond", aircraft.c_str(), frames);
}

}  // namespace k40
