// Absurd numbers in flight, from the host and from the other module: every named variable that the modules share, and
// every value of the simulated aircraft and its world, set to the largest and smallest numbers there are, to the first
// whole number past 32 bits and to a half. The modules carry on without a fault and, under the sanitizers, without
// undefined behaviour, and every display keeps each readout within its field.

#include <cmath>
#include <limits>

#include "fixture/flight_deck.h"
#include "fixture/readouts.h"
#include "host/script/sim_values.h"
#include "support/text.h"

namespace k40 {
namespace {

constexpr double kAbsurdValues[] = {1e308, -1e308, 2147483648.0, 0.5};
constexpr const char* kTrafficValues[] = {"traffic1_distance", "traffic1_bearing", "traffic1_altitude",
                                          "traffic1_heading",  "traffic1_speed",   "traffic1_vertical_speed"};

bool WasTyped(std::string_view) { return false; }

class AbsurdValues : public FlightDeck, public testing::WithParamInterface<double> {
 protected:
  void Fly() {
    Start();
    Cdu("RTE KSEA 1L KPDX 1R 16L 2L DEP_ARR 1L 1L 2L 6R EXEC LEGS");
    PutInFlight({47.2, -122.4}, 12000, 180, 280);
    Set("sim.frozen", 0);
    Wait(2);
  }

  // Every display, each of its pages drawn once more, and the checks of the readouts.
  void ExpectEveryReadoutInItsField(const std::string& after) {
    Frames(2);
    EXPECT_EQ(simulator().system.fault_count(), 0) << after;
    EXPECT_THAT(test::UnfitReadouts(*this, WasTyped), testing::IsEmpty()) << after;
  }
};

TEST_P(AbsurdValues, InEveryNamedVariable) {
  Fly();
  std::vector<std::string> names;
  for (const auto& [name, value] : simulator().variables.All()) names.push_back(name);
  ASSERT_GT(names.size(), 100u);
  for (const std::string& name : names) Set(name, GetParam());
  Wait(3);
  ExpectEveryReadoutInItsField(Format("all %zu named variables set to %g", names.size(), GetParam()));
}

TEST_P(AbsurdValues, InEveryValueOfTheAircraftAndItsWorld) {
  Fly();
  std::vector<std::string> names;
  for (const std::string_view name : sim::SettableSimValues()) names.push_back("sim." + std::string(name));
  for (const char* name : kTrafficValues) names.push_back(Format("sim.%s", name));
  for (const std::string& name : names) {
    if (name == "sim.frozen" || name == "sim.paused" || name == "sim.rate") continue;
    Set(name, GetParam());
    Frames(2);
    ASSERT_EQ(simulator().system.fault_count(), 0) << name;
  }
  Wait(3);
  ExpectEveryReadoutInItsField(Format("every value of the aircraft set to %g", GetParam()));
}

// What a host reports is not bounded by the stand-in's script: the modules keep their readouts within their fields
// whatever it says. The aircraft is held still, so that the stand-in's own motion does not carry the value on.
TEST_F(FlightDeck, AReadoutOfAnAbsurdHostValueKeepsItsField) {
  using Plane = sim::AircraftState&;
  constexpr int kMost = std::numeric_limits<int>::max();
  const std::pair<const char*, void (*)(Plane)> kReports[] = {
      {"baro -1e308", [](Plane a) { a.switches.baro_hpa = -1e308; }},
      {"baro 1e308", [](Plane a) { a.switches.baro_hpa = 1e308; }},
      {"gross weight 1e308", [](Plane a) { a.loading.stations_lb[0] = 1e308; }},
      {"temperature 1e6", [](Plane a) { a.weather.isa_deviation = 1e6; }},
      {"temperature -1e308", [](Plane a) { a.weather.isa_deviation = -1e308; }},
      {"MCP speed", [](Plane a) { a.autopilot.speed_kt = kMost; }},
      {"MCP altitude", [](Plane a) { a.autopilot.altitude_ft = -kMost; }},
      {"rudder trim", [](Plane a) { a.controls.rudder_trim_rad = 1e308; }},
      {"ground speed", [](Plane a) { a.motion.north_kt = std::numeric_limits<double>::quiet_NaN(); }},
      {"pitch", [](Plane a) { a.motion.pitch = 1e308; }},
      {"bank", [](Plane a) { a.motion.bank = -1e308; }},
      {"heading", [](Plane a) { a.motion.heading = 1e308; }},
  };
  Start();
  PutInFlight({47.2, -122.4}, 12000, 180, 280);
  Wait(1);
  const sim::AircraftState sound = simulator().aircraft.With([](const sim::AircraftState& a) { return a; });
  for (const auto& [what, report] : kReports) {
    simulator().aircraft.Change([&](Plane a, sim::Scenery&) { report(a); });
    Wait(2);
    EXPECT_THAT(test::UnfitReadouts(*this, WasTyped), testing::IsEmpty()) << what;
    simulator().aircraft.Change([&](Plane a, sim::Scenery&) { a = sound; });
  }
}

// The same check for what comes in from a stored plan: no readout shows more than the crew could have entered.
TEST_F(FlightDeck, AReadoutOfAnAbsurdPlanFileKeepsItsField) {
  const std::string ident(300, 'W');
  PutFile("Veltrane/ZXK40/FlightPlans/LONGID.RTE", "CruiseAlt=99999999999\n[FlightPlan]\nKSEA 47.449 -122.309 APT\n" +
                                                       ident + " 46.97 -122.90 WPT\nKPDX 45.589 -122.597 APT\n");
  Start();
  Cdu("RTE LONGID 3R LEGS");
  ASSERT_TRUE(Shows("du5", "WWWWWWWW"));
  EXPECT_FALSE(Shows("du5", "WWWWWWWWW"));
  Cdu("RTE NEXT");
  EXPECT_THAT(test::UnfitReadouts(*this, WasTyped), testing::IsEmpty());
  Cdu("INIT_REF 6L 3L");
  EXPECT_THAT(test::UnfitReadouts(*this, WasTyped), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(WholeDeck, AbsurdValues, testing::ValuesIn(kAbsurdValues), [](const auto& info) {
  return std::string(info.index == 0 ? "Largest" : info.index == 1 ? "Smallest" : info.index == 2 ? "PastInt" : "Half");
});

}  // namespace
}  // namespace k40
