// The top of climb that the computer predicts, against the climb that is then flown.

#include <algorithm>
#include <optional>
#include <string>

#include "fixture/flight_deck.h"
#include "fmc/estimates.h"
#include "fmc/fuel.h"
#include "fmc/state.h"

namespace k40 {
namespace {

constexpr double kCruiseFt = 35000;
constexpr double kTolerance = 0.10;
constexpr double kTicksPerHour = 18 * 3600;

struct Climb {
  double minutes = 0;
  double fuel_lb = 0;
  double distance_nm = 0;
};

class ClimbPrediction : public FlightDeck {
 protected:
  double FuelOnBoard() { return Get("sim.fuel_left") + Get("sim.fuel_center") + Get("sim.fuel_right"); }

  // As the route's pages reckon it: the way to the top of climb, at the climb's speed and burn.
  Climb Predicted() {
    const double distance = deck::progress.dist_to_toc;
    const double knots = deck::predictions.climb_tas_estimate + deck::predictions.climb_avg_wind;
    return {distance / knots * 60, deck::FmcFuelWeight() - deck::FuelAtDistance(distance), distance};
  }

  // From brake release to the cruise altitude.
  Climb Flown() {
    const double start_seconds = Get("sim.seconds");
    const double start_fuel = FuelOnBoard();
    double distance = 0;
    pilot().after_tick = [&] { distance += Get("sim.ground_speed") / kTicksPerHour; };
    Run("include parts/takeoff.flight");
    EXPECT_TRUE(WaitUntil([&] { return Get("sim.altitude") > kCruiseFt - 50; }, 3600));
    pilot().after_tick = nullptr;
    return {(Get("sim.seconds") - start_seconds) / 60, start_fuel - FuelOnBoard(), distance};
  }
};

// The climb to FL350 crosses every band of the climb profile, most of it on one long leg.
TEST_F(ClimbPrediction, TopOfClimbComesWhenAndWhereTheComputerSaid) {
  StartCold();
  Set("sim.frozen", 0);
  Run("include parts/san-francisco-departure.flight");
  const Climb predicted = Predicted();
  const Climb flown = Flown();
  EXPECT_NEAR(predicted.minutes, flown.minutes, kTolerance * flown.minutes);
  EXPECT_NEAR(predicted.fuel_lb, flown.fuel_lb, kTolerance * flown.fuel_lb);
  EXPECT_NEAR(predicted.distance_nm, flown.distance_nm, kTolerance * flown.distance_nm);
}

// From the takeoff to the level, whether the aircraft climbs quicker or slower than the profile says: the top of climb
// comes nearer all the way, and is passed once, at the level, where it is drawn.
class TopOfClimbOnTheWayUp : public FlightDeck, public testing::WithParamInterface<int> {};

TEST_P(TopOfClimbOnTheWayUp, ComesNearerAllTheWayAndIsPassedWhereItStands) {
  constexpr double kFlyingKt = 100;
  constexpr double kLevelFt = 50;
  options.variant = GetParam();
  StartCold();
  Set("sim.frozen", 0);
  Run("include parts/san-francisco-departure.flight");

  double nearest_nm = 1e9;
  double most_risen_nm = 0;
  double risen_at_ft = 0;
  std::optional<double> passed_nm;
  double passed_ft = 0;
  bool passed_again = false;
  pilot().after_tick = [&] {
    if (Get("sim.ground_speed") <= kFlyingKt) return;
    const double nm = deck::progress.dist_to_toc;
    if (passed_nm) {
      passed_again |= !deck::vnav.toc;
      return;
    }
    if (deck::vnav.toc) {
      passed_nm = nm;
      passed_ft = Get("sim.altitude");
      return;
    }
    if (nm - nearest_nm > most_risen_nm) {
      most_risen_nm = nm - nearest_nm;
      risen_at_ft = Get("sim.altitude");
    }
    nearest_nm = std::min(nearest_nm, nm);
  };
  Run("include parts/takeoff.flight");
  ASSERT_TRUE(WaitUntil([&] { return passed_nm.has_value(); }, 3600));
  Wait(60);
  pilot().after_tick = nullptr;

  EXPECT_LT(most_risen_nm, 0.5) << "came back up at " << risen_at_ft << " ft";
  EXPECT_LT(*passed_nm, 1.0);
  EXPECT_NEAR(passed_ft, kCruiseFt, 2 * kLevelFt);
  EXPECT_FALSE(passed_again);
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, TopOfClimbOnTheWayUp, testing::Values(8, 9, 10),
                         [](const auto& info) { return "K40_" + std::to_string(info.param); });

}  // namespace
}  // namespace k40
