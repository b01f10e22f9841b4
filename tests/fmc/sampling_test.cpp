/*
 * Checks on the whole flight deck that sampled flight data agrees with the simulator's own values,
 * and that a rejected entry brings up its help text.
 */
#include "common/flight_data.h"
#include "fixture/flight_deck.h"

namespace k40::deck {
namespace {

TEST_F(FlightDeck, TheSampledAircraftIsTheSimulatedOne) {
  Start();
  Set("sim.wind_direction", 300);
  Set("sim.wind_speed", 40);
  PutInFlight({47, -122}, 20000, 200, 280);
  Wait(3);
  EXPECT_NEAR(flight.plane_pos.lat, 47, 1e-4);
  EXPECT_NEAR(flight.plane_pos.lon, -122, 1e-4);
  EXPECT_NEAR(flight.plane_alt, 20000, 20);
  EXPECT_NEAR(flight.radio_altitude, Get("sim.radio_altitude"), 20);
  EXPECT_NEAR(flight.indicated_airspeed, 280, 1);
  EXPECT_NEAR(flight.plane_mach, 0.61, 0.01);
  EXPECT_NEAR(flight.ground_speed, Get("sim.ground_speed"), 3);
  EXPECT_NEAR(flight.plane_hdg + flight.mgvar, 200, 0.1);
  // Wind from 300 at 40 kt blows almost square from the right of heading 200, and pushes the track
  // about 5.9 degrees left.
  EXPECT_NEAR(flight.true_track, 194.1, 0.5);
  EXPECT_NEAR(flight.gross_weight, Get("sim.gross_weight"), 10);
  EXPECT_EQ(flight.decision_height, 200);
  EXPECT_EQ(sim_clock.sim_rate(), 1);
  EXPECT_FALSE(flight.on_ground);
}

TEST_F(FlightDeck, ARejectedEntryShowsItsHelpText) {
  Start();
  // Enters 1000, one above the highest cost index accepted.
  Cdu("INIT_REF 6L 3L 1000 2R");
  EXPECT_TRUE(ShowsAll("du5", {"INVALID ENTRY", "COST INDEX", "RANGE -1 AND 999"}));
}

}  // namespace
}  // namespace k40::deck
