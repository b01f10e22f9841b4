// The top of climb that the computer predicts on the ground, against the climb that is then flown.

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

}  // namespace
}  // namespace k40
