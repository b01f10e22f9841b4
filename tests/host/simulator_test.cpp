#include "fixture/flight_deck.h"

namespace k40 {
namespace {

TEST_F(FlightDeck, StartsParkedOnTheRunwayWithEnginesRunning) {
  Start();
  EXPECT_NEAR(Get("sim.heading"), 161, 0.01);
  EXPECT_NEAR(Get("sim.altitude"), 433, 0.1);
  EXPECT_EQ(Get("sim.engine_left"), 1);
}

}  // namespace
}  // namespace k40
