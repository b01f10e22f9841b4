#include <cstdlib>

#include "fixture/flight_deck.h"

namespace k40 {
namespace {

// Each round loads the modules' files afresh, as the simulator does. Under the address sanitizer this also shows what
// a module that has been used leaves behind; K40_RELOAD_CYCLES sets how many rounds.
TEST_F(FlightDeck, ModulesUnloadedInFlightComeBackFresh) {
  const char* cycles = std::getenv("K40_RELOAD_CYCLES");
  const int rounds = cycles ? std::atoi(cycles) : 3;
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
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
