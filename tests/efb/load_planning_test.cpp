/*
 * Checks the figures behind load planning: passenger statistics, the cargo estimate, the landing
 * weight, fuel requests and the planner's fuel file. The statistics tests build small tables with
 * Row and Correction and pass them straight to the lookup, while the LoadPlanning tests run a
 * started flight deck on files put in place beforehand. The landing weight test sets the global
 * flight and route state itself, and its steps build on one another.
 */
#include "common/config.h"
#include "common/flight_data.h"
#include "core/settings/config_file.h"
#include "efb/dispatch/fuel_file.h"
#include "efb/dispatch/load_agent.h"
#include "efb/dispatch/load_handoff.h"
#include "efb/dispatch/pax_statistics.h"
#include "efb/performance/computation/landing_weight.h"
#include "fixture/flight_deck.h"
#include "fmc/guidance_state.h"
#include "fmc/performance_state.h"
#include "platform/aircraft.h"
#include "route/state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

std::string Row(double load_factor, const char* region, const char* carrier, const char* origin = "ALL",
                const char* destination = "ALL", int month = 0, int payload = 60000) {
  // The reader goes by column, so the empty fields matter: load factor is the fourth, region the
  // sixth, carrier the seventh and month the thirteenth.
  return Format("%d,,,%g,,%s,%s,%s,,%s,,,%d,,,,,,\n", payload, load_factor, region, carrier, origin, destination,
                month);
}

std::string Correction(const char* kind, const char* period, const char* points) {
  return Format(",,,,,,,,,,,,,,%s,,%s,%s\n", kind, period, points);
}

TEST(PaxStatistics, TheMostParticularFigureWins) {
  const std::string everybody = Row(80, "ALL", "ALL");
  const std::string inbound = Row(75, "", "XYZ", "EDDF", "LFPG");
  const std::string four_inbound = inbound + inbound + inbound + inbound;
  const std::string march = Correction("Month", "MAR", "2,");
  // Carrier beats region, and region beats ALL. Four rows that share just the destination are too
  // few to count; five are enough. A February row gets the March correction, 60 + 2 = 62, but a
  // March row stands as it is at 90. In the last case both corrections are passed over, the first
  // for the capitals in its kind and the second for want of a closing comma, so 80 remains.
  const std::pair<std::string, double> cases[] = {
      {"", 0},
      {everybody + Row(82.5, "Europe", "ALL") + Row(70, "Africa", "ALL"), 82.5},
      {Row(82.5, "Europe", "ALL") + Row(85, "", "VLT"), 85},
      {everybody + four_inbound, 80},
      {everybody + four_inbound + inbound, 75},
      {march + Row(60, "", "VLT", "EGLL", "LFPG", 2), 62},
      {march + Row(60, "", "VLT", "EGLL", "LFPG", 2) + Row(90, "", "VLT", "EGLL", "LFPG", 3) +
           Row(50, "", "VLT", "EGLL", "LFPG", 4) + Row(40, "", "XYZ", "EGLL", "LFPG", 3),
       90},
      {everybody + Correction("Day Of Week", "tue", "-3,") + Correction("Day Of Week", "WED", "9,"), 77},
      {everybody + Correction("DAY OF WEEK", "TUE", "-3,") + Correction("Month", "MAR", "2"), 80},
  };
  for (const auto& [table, load_factor] : cases) {
    EXPECT_EQ(FindPaxFigures(table, {"EGLL", "LFPG", "VLT", "TUE", "MAR", "MAR"}).load_factor, load_factor) << table;
  }
}

using LoadPlanning = FlightDeck;

TEST_F(LoadPlanning, CargoIsWhatThePassengersLeaveOfThePayload) {
  options.variant = 9;
  Start();
  // At a load factor of 90 the passengers weigh 48735 lb, and 60000 - 48735 leaves 11265 for
  // cargo. The larger remainders, 50000 and 70000, are brought down to 44100 and 40000.
  for (const auto& [payload, cargo] : {std::pair{60000, 11265}, {98735, 44100}, {118735, 40000}}) {
    PutNavdata("ZXK40_Pax_Data.csv", Row(90, "ALL", "ALL", "ALL", "ALL", 0, payload));
    LoadPassengerLoadFactor("KSEA", "KPDX");
    EXPECT_NEAR(load_agent.pax_cargo_estimate, cargo, 0.01);
  }
}

TEST(LandingWeight, BurnsAtThePaceOfThePhasesAhead) {
  flight.gross_weight = 400000;
  flight.engines_fuel_flow = 7000;
  progress = {.dist_to_toc = 100, .dist_to_tod = 300, .dist_to_dest = 400};
  predictions = {.climb_tas_estimate = 400, .cruise_tas_estimate = 480, .descent_tas_estimate = 320};
  EXPECT_EQ(EstimateLandingWeight(), 400000);

  route.stpos = 1;
  // Trip time multiplied by fuel per hour: 400 nm at 460 kt and 14625 lb an hour burns about 12717
  // lb. With stpos still 0, above, nothing was taken off.
  EXPECT_NEAR(EstimateLandingWeight(), 400000 - 400.0 / 460 * 14625, 0.01);
  vnav.toc = true;
  EXPECT_NEAR(EstimateLandingWeight(), 400000 - 400.0 / 440 * 7250, 0.01);
  vnav.tod = true;
  EXPECT_NEAR(EstimateLandingWeight(), 400000 - 400.0 / 240 * 3500, 0.01);
  progress.dist_to_dest = 60;
  perf.cost_index_fuel_factor = 0.1;
  EXPECT_NEAR(EstimateLandingWeight(), 400000 - 1680 * 1.1, 0.01);
}

TEST_F(LoadPlanning, WithoutAFuelDensityTheTanksAreLeftAlone) {
  struct Silent : Aircraft {
    double Read(Token) override { return 0; }
    double Evaluate(std::string_view) override { return 0; }
    std::string EvaluateText(std::string_view) override { return {}; }
  } silent;
  Start();
  const double left_tank = Get("sim.fuel_left");
  auto without_density = *host;
  without_density.aircraft = &silent;
  // The host must be put back before the next frame and before this local copy goes out of scope.
  // The check in between is an EXPECT, so a failure there still reaches the restoring line.
  const auto real_host = std::exchange(host, &without_density);
  EXPECT_FALSE(RequestFuelByWeight(100, 100, 100));
  host = real_host;
  Frames(1);
  EXPECT_NEAR(Get("sim.fuel_left"), left_tank, 20);
}

constexpr char kFuelFile[] = "AppData/Veltrane/zxk40_fuel.cfg";

TEST_F(LoadPlanning, FuelFileFillsTheTanksAndSetsTheUnitAtStartUp) {
  // Key names match in either case, but "Center =" with a space is not taken as a key and is kept
  // as a foreign line. Weights lose their fraction and are pounds even with Units=1. Tanks fill by
  // whole gallons, rounded up: 100 / 6.7 = 14.9 becomes 15, and 10 / 6.7 becomes 2.
  PutFile(kFuelFile, "; planner\r\nUnits=1\r\nleftmain=20000.9\r\nRightMain=100\r\nCenter=10\r\nCenter =9000\r\n");
  Start();
  EXPECT_NEAR(Get("sim.fuel_left"), 20000, 50);  // the centre tank has been scavenged since
  SyncFuelConfigFile(FuelFileSync::LoadIntoTanks);
  Frames(1);
  EXPECT_NEAR(Get("sim.fuel_right"), 15 * 6.7, 0.2);
  EXPECT_NEAR(Get("sim.fuel_center"), 2 * 6.7, 0.2);
  EXPECT_TRUE(UsesKilograms());
  // The planner's other lines stay.
  EXPECT_EQ(FileText(kFuelFile),
            "[Config]\nUnits=1\n[fuel.0]\nLeftMain=20000\nRightMain=100\nCenter=10\n; planner\nCenter =9000\n");
}

TEST_F(LoadPlanning, SavingTheSettingsNeverCreatesTheFuelFile) {
  Start();
  // The write has to succeed first, or an empty fuel file would prove nothing.
  ASSERT_TRUE(ConfigWrite());
  EXPECT_EQ(FileText(kFuelFile), "");
}

}  // namespace
}  // namespace k40::deck
