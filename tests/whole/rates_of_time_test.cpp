// The demonstration flown with time faster from 10,000 ft in the climb: the approach and the landing come out as at
// real time, on every aircraft.

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <tuple>

#include "fixture/flight_deck.h"
#include "host/world/earth.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40 {
namespace {

constexpr double kRateFromFt = 10000;
constexpr double kApproachBelowFt = 1500;
constexpr double kHalfRunwayWidthFt = 75;

using Flight = std::tuple<int, sim::EngineFamily, double>;

class DemonstrationAtRate : public FlightDeck, public testing::WithParamInterface<Flight> {
 protected:
  struct Seen {
    bool rate_set = false;
    double largest_bank = 0;  // on the approach, below 1,500 ft
    std::optional<LatLon> stopped_at;
  };

  const sim::Runway& Landing() { return *simulator().aircraft.scenery().FindAirport("KPDX")->FindRunway("28L"); }

  // Feet beyond the threshold, and right of the centreline.
  std::pair<double, double> PlaceOnRunway(LatLon here) {
    const double feet = sim::DistanceNm(Landing().threshold, here) * kFeetPerNm;
    const double angle = sim::TrueBearing(Landing().threshold, here) - Landing().true_course;
    return {feet * CosDeg(angle), feet * SinDeg(angle)};
  }

  void Watch(Seen& seen, double rate) {
    if (!seen.rate_set && Get("sim.altitude") > kRateFromFt) {
      Set("sim.rate", rate);
      seen.rate_set = true;
    }
    if (!seen.rate_set) return;
    if (!Get("sim.on_ground") && Get("sim.radio_altitude") < kApproachBelowFt) {
      seen.largest_bank = std::max(seen.largest_bank, std::abs(Get("sim.bank")));
    }
    if (Get("sim.on_ground") && Get("sim.ground_speed") == 0 && !seen.stopped_at) {
      seen.stopped_at = LatLon{Get("sim.latitude"), Get("sim.longitude")};
    }
  }
};

TEST_P(DemonstrationAtRate, LandsAsAtRealTime) {
  const auto [variant, engines, rate] = GetParam();
  options.variant = variant;
  options.engines = engines;
  StartCold();
  Set("sim.frozen", 0);
  Seen seen;
  pilot().after_tick = [&] { Watch(seen, rate); };
  try {
    Run("include seattle-portland.flight");
  } catch (const std::exception& failed) {
    ADD_FAILURE() << failed.what();
  }
  pilot().after_tick = nullptr;

  RecordProperty("largest_bank_below_1500_ft", Format("%.2f", seen.largest_bank));
  RecordProperty("touchdown_fpm", Format("%.0f", Get("sim.touchdown_rate")));
  EXPECT_TRUE(seen.rate_set);
  EXPECT_LT(seen.largest_bank, 3);
  EXPECT_LT(Get("sim.touchdown_rate"), 300);
  ASSERT_TRUE(seen.stopped_at);
  const auto [along, across] = PlaceOnRunway(*seen.stopped_at);
  RecordProperty("stopped_ft_along", Format("%.0f", along));
  RecordProperty("stopped_ft_across", Format("%.0f", across));
  EXPECT_GT(along, 0);
  EXPECT_LT(along, Landing().length_ft);
  EXPECT_LT(std::abs(across), kHalfRunwayWidthFt);
}

std::string FlightName(const testing::TestParamInfo<Flight>& info) {
  const auto [variant, engines, rate] = info.param;
  return Format("%s%dAt%gx", engines == sim::EngineFamily::Arvon ? "Arvon" : "Morland", variant, rate);
}

INSTANTIATE_TEST_SUITE_P(, DemonstrationAtRate,
                         testing::Combine(testing::Values(8, 9, 10),
                                          testing::Values(sim::EngineFamily::Arvon, sim::EngineFamily::Morland),
                                          testing::Values(1.0, 2.0, 4.0)),
                         FlightName);

}  // namespace
}  // namespace k40
