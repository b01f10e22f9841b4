// Winds asked for by datalink change what the computer predicts for the route.

#include "fixture/flight_deck.h"
#include "fmc/estimates.h"
#include "fmc/state.h"

namespace k40 {
namespace {

TEST_F(FlightDeck, UplinkedTailwindBringsTheArrivalForwardAndSavesFuel) {
  Start();
  Cdu("RTE KSEA 1L KSFO 1R 16L 2L DEP_ARR 1L 1L 2L 6R NEXT J1 3L OAK 3R DEP_ARR 2R 1L 1R 2R RTE 6R");
  Cdu("6R 341 3L 10 4L 350 1R 80 2R EXEC LEGS");
  ASSERT_TRUE(Shows("du5", "ACT"));
  const double calm_minutes = deck::progress.dist_to_dest / deck::predictions.route_avg_ground_speed * 60;
  const double calm_fuel = deck::FuelAtDistance(deck::progress.dist_to_dest);

  // From the north-west, behind the cruise legs, whose true courses run from 164 to 180 degrees: 38 to 46 knots.
  Set("sim.wind_direction", 320);
  Set("sim.wind_speed", 50);
  Wait(2);
  Cdu("6R 6R");
  ASSERT_TRUE(WaitUntil([&] { return Shows("du5", "LOAD>"); }, 30));
  Cdu("6R EXEC");
  ASSERT_TRUE(Shows("du5", "ACT"));

  EXPECT_GT(deck::predictions.cruise_avg_wind, 36);
  EXPECT_LT(deck::predictions.cruise_avg_wind, 48);
  EXPECT_LT(deck::progress.dist_to_dest / deck::predictions.route_avg_ground_speed * 60, calm_minutes - 3);
  EXPECT_GT(deck::FuelAtDistance(deck::progress.dist_to_dest), calm_fuel + 300);
}

}  // namespace
}  // namespace k40
