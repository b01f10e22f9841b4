#include <cstdlib>

#include "cdu/state.h"
#include "controls/state/electrical.h"
#include "fbw/laws/state.h"
#include "fixture/flight_deck.h"
#include "route/state.h"
#include "support/text.h"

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

// A host may keep a module loaded and only shut it down and start it again; each of its owners must then let go of
// what the last flight left. Starting afresh here shuts both down and starts them again in this process.
TEST_F(FlightDeck, ModulesStartedAgainInOneProcessComeBackAsAtFirstStart) {
  const auto telling_values = [&] {
    std::vector<std::string> values;
    for (const char* unit : {"du1", "du2", "du3", "du4", "du5"}) {
      for (const sim::DrawnText& drawn : pilot().Texts(unit)) values.push_back(std::string(unit) + " " + drawn.text);
    }
    values.push_back("scratchpad " + deck::cdus.left.scratchpad);
    values.push_back(Format("route %d legs %zu", static_cast<int>(deck::route.fms_fpln_active),
                            deck::route.active_route_legs.size()));
    values.push_back(Format("battery %.3f", deck::electrical.battery_charge));
    values.push_back(Format("pitch integral %.6f", fbw::pitch_channel.pitch_integ));
    return values;
  };
  Start();
  const std::vector<std::string> at_first_start = telling_values();
  ASSERT_THAT(at_first_start, testing::Contains("scratchpad "));

  Cdu("RTE KSEA 1L KSFO 1R EXEC");
  PutInFlight({47, -122.4}, 12000, 180, 250);
  Set("sim.frozen", 0);
  Wait(20);
  Cdu("ABC");
  ASSERT_NE(telling_values(), at_first_start);

  Start();
  EXPECT_EQ(telling_values(), at_first_start);
}

}  // namespace
}  // namespace k40
