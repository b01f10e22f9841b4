/*
 * Checks speeds, altitudes, trim and the airport analysis table against fixed expected values.
 * Inputs reach the calculations partly as arguments and partly through shared state such as
 * weight, temperature and cost index, which each test sets before it calls. Some results are
 * returned and others are left in shared state, so the order of setting, computing and reading
 * matters. Weights in that state are in pounds, while the takeoff conditions take kilograms.
 */
#include "cdu/performance_state.h"
#include "common/atmosphere.h"
#include "core/state.h"
#include "fixture/flight_deck.h"
#include "fmc/performance/airport_analysis.h"
#include "fmc/performance/altitudes.h"
#include "fmc/performance/econ_speeds.h"
#include "fmc/performance/tables.h"
#include "fmc/performance/takeoff_speeds.h"
#include "fmc/performance/vref.h"
#include "fmc/state.h"
#include "point_aircraft.h"

namespace k40::deck {
namespace {

using testing::ElementsAre;

TEST(EconSpeeds, FollowTheCostIndexButLeaveEnteredSpeedsAlone) {
  // Marks the cruise Mach as entered by the crew, so 0.8 must outlast both calls while the other
  // speeds are replaced.
  vnav_entries.cruise_mach_entered = true;
  speeds.cruise_mach = 0.8;
  ApplyEconSpeeds(speeds, 5);
  ApplyEconSpeeds(speeds, kNoCostIndex);
  EXPECT_EQ(speeds.climb_ias, 301);
  EXPECT_EQ(speeds.descent_ias, 291);
  EXPECT_NEAR(speeds.climb_mach, 0.8115, 1e-9);
  EXPECT_EQ(speeds.cruise_mach, 0.8);

  // Cost index 0 is a real index with a factor of its own; -1 gives a factor of exactly 0.
  for (const auto& [cost_index, factor] : {std::pair{-1, 0.0}, {0, -0.0229}, {5, -0.01935}, {999, 0.1262}}) {
    perf.cost_index = cost_index;
    EXPECT_NEAR(CostIndexFactor(), factor, 1e-9) << cost_index;
  }
}

TEST(EconSpeeds, GoByWeightAndAltitudeAndHoldBeyondTheTables) {
  flight.gross_weight = 400000;
  EXPECT_EQ(ClimbSpeedByWeight(100), 320);
  EXPECT_EQ(ClimbSpeedByWeight(50), 314);
  EXPECT_EQ(ClimbSpeedByWeight(999), 346);
  EXPECT_EQ(DescentSpeedByWeight(100), 310);
  EXPECT_EQ(DescentSpeedByWeight(999), 310);
  EXPECT_NEAR(EconMachByWeightAltitude(100, 35000), 0.84767, 1e-5);

  // Zero weight, 47000 ft and 5000 ft try the far ends, where the result must stay a usable speed.
  flight.gross_weight = 0;
  EXPECT_EQ(ClimbSpeedByWeight(0), 288);
  EXPECT_EQ(EconMachByWeightAltitude(0, 47000), 0.822);
  vnav_entries.lrc_selected = true;
  EXPECT_EQ(EconMachByWeightAltitude(500, 5000), 0.409);
}

TEST(CruiseLevels, FallWithWeightAndTheRecommendedOneIsAFlightLevel) {
  flight.gross_weight = 500000;
  // Levels are in hundreds of feet: 344 is 34,400 ft.
  EXPECT_EQ(OptimumAltitude(500000), 344);
  EXPECT_EQ(MaxAltitude(), 377);
  flight.gross_weight = 300000;
  EXPECT_EQ(MaxAltitude(), 431);
  airframe.aircraft_model = "K40-10";
  EXPECT_EQ(MaxAltitude(), 411);

  // The last argument is in feet and the result in hundreds, so 38000 can come back as 380.
  // Changing only the first argument from 0 to 4000 turns 392 into 370.
  EXPECT_DOUBLE_EQ(RecommendedAltitude(0, 350, 410, 38000), 380);
  EXPECT_DOUBLE_EQ(RecommendedAltitude(0, 350, 410, 37000), 392);
  EXPECT_DOUBLE_EQ(RecommendedAltitude(4000, 350, 410, 37000), 370);
}

TEST(Atmosphere, ConvertsSpeeds) {
  // The standard temperature stops falling at 36,000 ft: 15 - 36 x 1.9812 = -56.3232, and -50 is
  // 6.3232 above it. Carried on to 40,000 ft, the fall would give 14.248.
  EXPECT_NEAR(IsaDeviation(40000, -50), 6.3232, 1e-4);
  EXPECT_NEAR(MachFromIas(280, 35000), 0.792, 5e-4);
  EXPECT_NEAR(CasFromMach(0.84, 35000), 270, 0.1);
  EXPECT_EQ(CasCorrection(300, 3000), 300);
}

TEST(TakeoffSpeeds, FollowWeightFlapsAndTemperatureWithV1NeverAboveVr) {
  const struct {
    TakeoffConditions conditions;
    double temperature;
    std::array<double, 3> speeds;
  } cases[] = {
      {{.weight_kg = 200000, .flaps = 5}, 15, {146, 149, 157}},
      {{.weight_kg = 230000, .flaps = 5}, 45, {162, 164, 169}},
      {{.weight_kg = 180000, .flaps = 10}, -10, {134, 138, 146}},
      {{.weight_kg = 150000, .flaps = 15}, 15, {127, 127, 141}},  // the minimum V1 is 130
      {{.weight_kg = 200000, .flaps = 5, .derate = TakeoffDerate::To2, .wet = true}, 15, {144, 151, 156}},
  };
  for (const auto& c : cases) {
    flight.static_air_temp = c.temperature;
    EXPECT_EQ((std::array{TakeoffV1(c.conditions), TakeoffVr(c.conditions), TakeoffV2(c.conditions)}), c.speeds);
  }

  flight.gross_weight = 440925;  // 200000 kg
  EXPECT_EQ(ComputeTakeoffTrim(15, 30), 3.25);
  // The tables' 2.4 and 10.9 lie outside the trim that a takeoff may start from, and give its ends.
  EXPECT_EQ(ComputeTakeoffTrim(5, 30), 3);
  EXPECT_EQ(ComputeTakeoffTrim(15, 6), 9);
}

TEST(TakeoffSpeeds, AnEnteredV1LeavesTheOtherTwoAsTheyWouldBe) {
  const PointAircraft plane;
  // Together with flaps 15 and 15 degrees this repeats the 150000 kg case above, so VR and V2 must
  // again be 127 and 141. The entered 120 stays, though it is below the minimum V1.
  flight.zero_fuel_weight = 150000 / 0.453592;
  flight.static_air_temp = 15;
  flight.on_ground = true;
  takeoff_ref.to_flaps = 15;
  perf.v1 = takeoff_ref.v1_entry = 120;
  ComputeTakeoffSpeeds();
  EXPECT_THAT((std::array{perf.v1, perf.vr, perf.v2}), ElementsAre(120, 127, 141));
}

TEST(ApproachSpeeds, ComeFromTheNearestWeight) {
  flight.gross_weight = 400000;
  ComputeVref();
  // For the same 400000 lb, ComputeVref leaves 143 for flaps 30 and LookupVref returns 147, so the
  // two are not interchangeable.
  EXPECT_THAT((std::array{perf.vref_flaps20, perf.vref_flaps25, perf.vref_flaps30}), ElementsAre(150, 150, 143));
  EXPECT_EQ(LookupVref(30, 400000), 147);
  EXPECT_EQ(LookupVref(30, 305000), 128);
}

TEST(FlapSpeeds, FollowTheWeightDownAndAfterLoadingUp) {
  const PointAircraft plane;
  // The order counts, as the selected row is shared state: the weight creeps down across the step
  // between 329001 and 329000, then jumps up several rows at once.
  for (const auto& [weight, speed_up] : {std::pair{330000, 217}, {329001, 217}, {329000, 213}, {500000, 245}}) {
    flight.zero_fuel_weight = weight;
    SelectPerformanceRowByWeight();
    EXPECT_EQ(FlapSpeeds().speed_up, speed_up) << weight;
  }
}

TEST_F(FlightDeck, TheAirportAnalysisIsThatOfTheVariantAndKeepsToItsRows) {
  // The file must be in place before Start. Its 122 line ends, the first two with carriage
  // returns, exceed the 108 rows kept.
  PutNavdata("Airport_Analysis-8.txt", "300000 60\r\n\r\n" + std::string(120, '\n'));
  Start();
  EXPECT_EQ(airport_analysis.airport_analysis_rows, 108);
  const auto& table = airport_analysis.airport_analysis_table;
  // The first line of the file lands in row 1. The last four columns are filled in even for blank
  // lines: column 10 holds the row number and column 11 is -1500 times it, so row 20 has -30000.
  EXPECT_THAT(table[1], ElementsAre(300000, 60, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1500, -30, 0));
  EXPECT_THAT(table[20], ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, -30000, 33, -56000));
}

}  // namespace
}  // namespace k40::deck
