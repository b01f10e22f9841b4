#include "fixture/flight_deck.h"

namespace k40 {
namespace {

// Under the address sanitizer this also shows what a module that has been used leaves behind.
TEST_F(FlightDeck, ModulesUnloadedInFlightComeBackFresh) {
  for (int round = 0; round < 3; ++round) {
    Restart();
    Cdu("RTE");
    EXPECT_FALSE(Shows("du5", "KSFO"));
    Cdu("KSEA 1L KSFO 1R");
    EXPECT_TRUE(Shows("du5", "KSFO"));
    PutInFlight({47, -122.4}, 12000, 180, 250);
    Wait(1);
    simulator().Unload();
    EXPECT_EQ(simulator().system.fault_count(), 0);
  }
}

}  // namespace
}  // namespace k40
