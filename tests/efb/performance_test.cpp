/*
 * Takes the takeoff and landing performance forms from entry through calculation to the CDU, and
 * checks the calculations on their own. The EfbPerformance fixture supplies a made-up airport and
 * analysis table, then fills the form by touching boxes, popups and the letter pad. Results are
 * stored in efb_takeoff and efb_landing, and reach the FMC after being sent and then accepted on
 * the CDU. The later tests set those globals directly and call the parsing or computing functions
 * without the screen.
 */
#include "cdu/performance_state.h"
#include "common/config.h"
#include "core/state.h"
#include "efb/bag_pilot.h"
#include "efb/performance/computation/landing.h"
#include "efb/performance/computation/takeoff.h"
#include "efb/performance/entries.h"
#include "efb/performance/form.h"
#include "fmc/state.h"
#include "navdata/airports.h"
#include "navdata/database.h"
#include "navdata/nearest.h"
#include "route/procedures/selection.h"
#include "route/state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr Color kWhite{222, 230, 233};
constexpr Color kAmber{233, 183, 62};
constexpr Color kRed{255, 0, 0};

class EfbPerformance : public BagPilot {
 protected:
  // At sea level on a standard day. ZTST has runways 27 of 12000 ft and 36 of 8000 ft.
  void OpenTakeoffPage() {
    // The test field is added to the real airport list, so the other airports can still be found.
    // Both files must be in place before Start().
    PutNavdata("apts.txt", FileText("Veltrane/ZXK40/Navdata/apts.txt") +
                               "\nZTST TEST_FIELD 0 10.0 10.0 27_12000_10.0_10.02_270_000.00_-_000 "
                               "36_8000_9.99_10.0_360_000.00_-_000\n");
    std::string analysis;
    // With identical rows, the result does not hang on which one the calculation picks.
    for (int row = 0; row < 24; ++row) analysis += "440000 45 0 0 12000 0 1 5 0 5\n";
    PutNavdata("Airport_Analysis-8.txt", analysis);
    Start();
    Set("sim.altitude", 0);
    Set("sim.temperature", 15);
    Wait(2);
    Press(EfbKey::L2);
  }

  // A line break is the ENTER key.
  void Type(std::string_view text) {
    // The pad in reading order, eight cells to a row; '#' fills cells that type no character. '5'
    // is at index 25, column 1 of row 3, so it is touched at (25 + 42, 299 + 81) = (67, 380).
    constexpr std::string_view kPad = "###ABCDE'?,FGHIJ123KLMNO456PQRST789UVWXY.0-Z ~/<";
    for (const char key : text) {
      const int cell = static_cast<int>(kPad.find(key));
      key == '\n' ? Press(Point{350, 25}) : Touch(25 + 42 * (cell % 8), 299 + 27 * (cell / 8));
    }
  }

  // Row 0 is runway 27 and row 1 is runway 36. The airport has to be entered before the runway
  // popup is opened, since the popup lists that airport's runways.
  void ChooseTestField(int runway_row) {
    Touch(130, 35);
    Type("ZTST");
    Touch(30, 160);
    Touch(150, 45);
    Touch(130, 65);
    Touch(200, 65 + 27 * runway_row);
  }

  // From the popup of the right-hand box at this height.
  void Choose(int box_y, int choice_y) {
    Touch(200, box_y);
    Touch(260, choice_y);
  }

  // Opens the output popup, ticks the box for sending and touches COMPLETE. The figures then wait
  // on the CDU until the crew accept them with 5R.
  void SendToFmc() {
    Press(EfbKey::L8);
    Touch(150, 105);
    Touch(100, 160);
  }
};

TEST_F(EfbPerformance, TakeoffGoesFromTheFormToTheCdu) {
  OpenTakeoffPage();
  Set("sim.gross_weight", 320000);
  Wait(2);
  ChooseTestField(0);
  Choose(35, 35);
  Choose(65, 95);
  Touch(130, 125);
  Touch(200, 125);
  Press(EfbKey::R1);
  Press(EfbKey::L8);
  EXPECT_FALSE(Shows(kBag, "MTOGW")) << "QNH and weight are missing";
  Touch(130, 150);
  // ENTER moves on to the next field, so one string fills wind, temperature, QNH and weight. A
  // weight of 440 is read as thousands, giving 440000 lb.
  Type("0\n15\n1013\n440\n");
  Touch(300, 55);
  EXPECT_TRUE(ShowsAll(kBag, {"ZTST", "59 F", "440000 LB", "148 KT", "149 KT", "156 KT", "45 C", "502500 LB", "TO1"}));
  EXPECT_EQ(efb_landing.efb_ldg_vref, 132) << "flaps 30 at the present 320000 lb, ready for the return";
  Wait(2);
  EXPECT_EQ(Get("zx_efb_flex_temp"), 45);
  EXPECT_EQ(Get("zx_efb_to_thrust"), 1);

  SendToFmc();
  EXPECT_TRUE(Shows(kBag, "PERFORMANCE - TAKEOFF"));
  EXPECT_TRUE(ShowsAll("du5", {"TAKEOFF REF", "UPLINK", "148", "149", "156"}));
  Cdu("5R");
  EXPECT_EQ(std::tuple(perf.v1, perf.vr, perf.v2), std::tuple(148, 149, 156));
  EXPECT_EQ(std::tuple(takeoff_ref.to_flaps, takeoff_ref.sel_temp, thrust_lim.takeoff_derate), std::tuple(5, 45, 1));

  Choose(35, 75);
  Press(EfbKey::R1);
  EXPECT_TRUE(ShowsAll(kBag, {"146 KT", "148 KT", "157 KT"})) << "at full thrust";
  Press(EfbKey::L8);
  // The box is ticked, but leaving with the back key instead of COMPLETE must send nothing.
  Touch(150, 105);
  Press(kBack);
  EXPECT_TRUE(Shows(kBag, "PERFORMANCE - TAKEOFF"));
  EXPECT_FALSE(takeoff_ref.takeoff_uplink_pending);
}

// Whatever rating the crew picks, the flight bag shows the rating and N1 that TAKEOFF REF takes and the engines fly.
TEST_F(EfbPerformance, TheThrustShownIsTheThrustFlown) {
  struct Case {
    int choice_y;
    const char* rating;
    int derate;
  };
  // The top choice comes out as TO1 at this weight, the same as picking TO1 outright. The form is
  // filled once, and the rating alone changes between rounds.
  constexpr Case kCases[] = {{35, "TO1", 1}, {62, "TO", 0}, {90, "TO1", 1}, {117, "TO2", 2}};
  OpenTakeoffPage();
  ChooseTestField(0);
  Choose(65, 95);
  Touch(130, 125);
  Touch(200, 125);
  Touch(130, 150);
  Type("0\n15\n1013\n440\n");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rating);
    Choose(35, c.choice_y);
    Press(EfbKey::R1);
    EXPECT_EQ(efb_takeoff.efb_to_result_thrust, c.rating);
    SendToFmc();
    Cdu("5R");
    // Gives the engine indication time to follow the new rating before it is compared.
    Wait(6);
    EXPECT_EQ(thrust_lim.takeoff_derate, c.derate);
    EXPECT_EQ(Get("zx_efb_to_thrust"), c.derate);
    EXPECT_NEAR(efb_takeoff.efb_to_thrust_ref, Get("ZX_FADEC_Green_Line"), 0.05);
    EXPECT_TRUE(Shows(kBag, Format("%.1f", efb_takeoff.efb_to_thrust_ref)));
  }
}

TEST_F(EfbPerformance, LandingGoesFromTheFormToTheCdu) {
  OpenTakeoffPage();
  Set("sim.gross_weight", 340000);
  Wait(2);
  Press(EfbKey::L6);
  ChooseTestField(1);
  for (const auto& [box_y, choice_y] : {std::pair{65, 120}, {95, 95}, {125, 125}, {155, 155}, {185, 185}}) {
    Choose(box_y, choice_y);
  }
  Touch(130, 95);
  Touch(200, 95);
  // The empty line passes over the temperature field. Wind from 270 on runway 36 is entirely
  // crosswind, hence 40 with no headwind part. The closing 5 is added to the Vref of 136 to show
  // 141, yet the CDU receives the plain 136.
  Type("270/40\n\n1013\n340000\n5\n");
  EXPECT_EQ(ColorOf(kBag, "-40 XW"), kRed);
  Press(EfbKey::R1);
  EXPECT_TRUE(ShowsAll(kBag, {"Vref30+5:", "141", "4730", "8890", "8400", "7770", "6850", "5650", "8000"}));
  // Autobrake 2 needs 8400 ft, more than the 8000 ft runway, while autobrake 3 needs 7770 ft and
  // fits.
  EXPECT_EQ(ColorOf(kBag, "AUTO BRK 2"), kAmber);
  EXPECT_EQ(ColorOf(kBag, "AUTO BRK 3"), kWhite);

  ComputeTakeoffPerformance();  // leaves the landing VREF alone
  SendToFmc();
  EXPECT_TRUE(ShowsAll("du5", {"APPROACH REF", "30\xB0/136"}));
  Cdu("5R");
  EXPECT_EQ(approach_ref.ldg_flaps, 30);
  EXPECT_EQ(perf.vref, 136);
}

TEST_F(EfbPerformance, PadTypesOnlyIntoASelectedField) {
  OpenTakeoffPage();
  ChooseTestField(1);
  Press(EfbKey::L4);
  // No field is selected yet, so these digits must leave no mark.
  Type("12");
  Touch(130, 150);
  Touch(30, 300);   // SYMB
  Touch(100, 300);  // SHIFT
  // Rubbing out an empty entry does nothing. The second '<' removes the X, so 270/40 is entered,
  // and touching another box afterwards ends the 20 without ENTER.
  Type("<270/4X<0\n20");
  Touch(130, 210);
  EXPECT_TRUE(ShowsAll(kBag, {"270/40 KT", "0 HW", "20 C", "68 F"}));
  EXPECT_EQ(ColorOf(kBag, "-40 XW"), kRed);
  // An entry holds 24 characters; the 25th is dropped.
  Type(std::string(25, '7'));
  EXPECT_EQ(efb.efb_entry.size(), 24u);
  Type("~");
  EXPECT_EQ(efb.efb_entry, "");
}

TEST_F(EfbPerformance, CopyFmcDataTakesWholeRunwaysOfAPendingRoute) {
  OpenTakeoffPage();
  route.modified_origin = route.modified_destination = "ZTST";
  selection.fms_dep_rwy = "27";
  selection.fms_arr_rwy = "36";
  takeoff_ref.sel_temp = 35;
  takeoff_ref.to_flaps = 15;
  approach_ref.ldg_flaps = 25;
  Touch(30, 375);
  EXPECT_TRUE(ShowsAll(kBag, {"ZTST", "35 C", "1013"}));
  EXPECT_EQ(efb_takeoff.efb_to_runway_course, 270);
  EXPECT_EQ(efb_takeoff.efb_to_flaps, "15");
  // Switches to the landing form, where the same copy button fills the landing fields instead.
  Touch(30, 320);
  Touch(30, 375);
  EXPECT_EQ(efb_landing.efb_ldg_lda, 8000);
  EXPECT_EQ(efb_landing.efb_ldg_flaps, "25");
  EXPECT_GT(efb_landing.efb_ldg_weight, 200000);
}

TEST_F(EfbPerformance, SearchAllListsFiveAndOnePopupIsOpenAtATime) {
  options.variant = 9;
  OpenTakeoffPage();
  Touch(200, 65);
  Touch(200, 35);
  // The first popup keeps the touch meant for the box above it, and its own choices still work.
  EXPECT_FALSE(Shows(kBag, "WINDSHEAR"));
  Touch(260, 175);
  EXPECT_EQ(efb_takeoff.efb_to_flaps, "17");
  EXPECT_FALSE(Shows(kBag, "EXIT"));

  Touch(130, 35);
  Type("T");
  Touch(30, 210);
  EXPECT_EQ(nearest.airport_matches.size(), 5u);
  // Typing carries on after the search, so the second one looks for TEST.
  Type("EST");
  Touch(30, 210);
  EXPECT_TRUE(Shows(kBag, "ZTST, TEST"));
  Touch(300, 210);
  EXPECT_FALSE(Shows(kBag, "ZTST"));
}

TEST(EfbEntries, WindsAndWeights) {
  const auto enter = [](EfbField field, const char* text) {
    efb.efb_entry_field = field;
    efb.efb_entry = text;
    ParseEfbTakeoffEntry();
  };
  // The first text alone is valid. The others fail on a direction above 360, a negative speed, a
  // two-digit direction and a three-digit speed; each leaves 270/15 standing but still empties the
  // entry.
  for (const char* text : {"270/15", "361/05", "270/-5", "27/15", "090/100"}) {
    enter(EfbField::Wind, text);
    EXPECT_EQ(std::pair(efb_takeoff.efb_to_wind_dir, efb_takeoff.efb_to_wind_speed), std::pair(270.0, 15.0)) << text;
    EXPECT_EQ(efb.efb_entry, "");
  }
  enter(EfbField::Wind, "CALM");
  EXPECT_EQ(efb_takeoff.efb_to_wind_speed, 0);
  // Four digits are taken as they are, whereas the three-digit 250 below means 250000.
  enter(EfbField::TakeoffWeight, "1000");
  EXPECT_EQ(efb_takeoff.efb_to_weight, 1000);
  config.WeightUnit = "KGS";
  // Kilograms read back as typed.
  enter(EfbField::TakeoffWeight, "250");
  EXPECT_EQ(EfbWeightText(efb_takeoff.efb_to_weight), "250000 KG");
  efb.efb_entry_field = EfbField::LandingWeight;
  efb.efb_entry = "180000";
  ParseEfbLandingEntry();
  EXPECT_EQ(EfbWeightText(efb_landing.efb_ldg_weight), "180000 KG");
}

TEST(EfbLandingDistance, EveryPenaltyAddsUp) {
  EfbLanding landing;
  landing.efb_ldg_vref_add = 5;
  landing.efb_ldg_reversers = "ONE INOP";
  landing.efb_ldg_flaps = "25";
  landing.efb_ldg_spoilers = "MANUAL";
  landing.efb_ldg_anti_ice = "ENG + WING";
  landing.efb_ldg_condition = "WET";
  std::vector<double> feet;
  // The figures come in the order of kLandingBrakings. With many settings away from the standard
  // at once, a penalty that replaced another instead of adding to it would show.
  for (const LandingBraking& braking : kLandingBrakings) feet.push_back(ComputeLandingDistance(landing, -5, braking));
  EXPECT_THAT(feet, testing::ElementsAre(6925, 10350, 9325, 8615, 7865, 7625));
}

// The expected figures were worked by hand from the sample analysis of the K40-8, which serves all three variants here.
TEST_F(FlightDeck, TakeoffLimitsFollowRunwayWeatherAndVariant) {
  struct Case {
    const char* model;
    int length;
    double elevation, oat, weight;
    const char* condition;
    double wind_from, wind_kt;
    double sel_temp, mtogw;
    const char* thrust;
    const char* flaps;
  };
  // The runway course is 360, so wind from 180 is all tailwind. Each knot takes 1500 lb off the
  // limit weight: 502500 - 2 x 1500 = 499500, and 8 knots give 490500. A sel_temp of 0 means that
  // no reduced-thrust temperature is given.
  constexpr Case kCases[] = {
      {"K40-8", 12000, 0, 15, 392000, "DRY", 360, 0, 53, 502500, "TO2", "5"},
      {"K40-8", 12000, 0, 15, 392000, "WET", 360, 0, 50, 494000, "TO2", "5"},
      {"K40-8", 12000, 0, 15, 392000, "DRY", 180, 2, 0, 499500, "TO1", "5"},
      {"K40-8", 12000, 0, 15, 392000, "DRY", 180, 8, 0, 490500, "TO", "5"},
      {"K40-8", 12000, 0, 15, 392000, "DRY", 90, 20, 53, 502500, "TO2", "5"},  // no trace of tailwind
      {"K40-8", 12000, 0, 35, 470000, "DRY", 360, 0, 0, 486000, "TO", "5"},
      {"K40-8", 9400, 0, 15, 409000, "DRY", 360, 0, 38, 486800, "TO1", "5"},
      {"K40-8", 8200, 0, 15, 400000, "DRY", 360, 0, 0, 459500, "TO1", "15"},
      {"K40-8", 9800, 0, 15, 494000, "DRY", 360, 0, 0, 496400, "TO", "20"},
      {"K40-9", 8200, 0, 15, 426000, "DRY", 360, 0, 0, 516500, "TO", "15"},
      {"K40-9", 12000, 3600, 15, 392000, "DRY", 360, 0, 35, 532400, "TO2", "5"},
      {"K40-9", 12000, 6000, 20, 392000, "DRY", 360, 0, 0, 496500, "TO2", "5"},
      {"K40-9", 12000, 2000, 15, 555000, "WET", 360, 0, 0, 546500, "TO", "5"},  // too heavy even when dry
      {"K40-10", 11000, 0, 15, 550000, "DRY", 360, 0, 0, 560500, "TO", "10"},
  };
  Start();
  for (const Case& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    airframe.aircraft_model = c.model;
    airports.perf_takeoff_runways.assign(1, {});
    airports.perf_takeoff_runways[0].length_ft = c.length;
    airports.perf_takeoff_elevation = c.elevation;
    efb_takeoff.efb_to_runway_course = 360;
    efb_takeoff.efb_to_oat = c.oat;
    efb_takeoff.efb_to_weight = c.weight;
    efb_takeoff.efb_to_condition = c.condition;
    efb_takeoff.efb_to_wind_dir = c.wind_from;
    efb_takeoff.efb_to_wind_speed = c.wind_kt;
    // Must be set anew each round, because the calculation overwrites OPTIMUM with the flap
    // setting it chose.
    efb_takeoff.efb_to_flaps = "OPTIMUM";
    efb_takeoff.efb_to_thrust_rating = "OPTIMUM";
    ComputeTakeoffPerformance();
    EXPECT_EQ(efb_takeoff.efb_to_sel_temp, c.sel_temp);
    EXPECT_EQ(efb_takeoff.efb_to_mtogw, c.mtogw);
    EXPECT_EQ(efb_takeoff.efb_to_result_thrust, c.thrust);
    EXPECT_EQ(efb_takeoff.efb_to_flaps, c.flaps);
  }
}

}  // namespace
}  // namespace k40::deck
