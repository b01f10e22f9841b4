/*
 * Checks the position, takeoff, thrust limit and approach pages. Tests on PerformancePages work on
 * the page directly with Put, Press and Draw. Those on PerformancePagesOnDeck start the whole
 * deck, send key strings through Cdu, let time pass with Wait, and read the du5 display and the
 * published values.
 */
#include <string>
#include <utility>

#include "cdu/navigation_state.h"
#include "cdu/performance_state.h"
#include "cdu_fixture.h"
#include "controls/state/electrical.h"
#include "core/state.h"
#include "efb/state.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using PerformancePages = CduTest;
using PerformancePagesOnDeck = FlightDeck;

TEST_F(PerformancePages, InertialPositionMustLieOnTheGlobeAndNearTheOrigin) {
  EnterAirports();
  Open(CduPageId::PosInit);
  // The entry is well formed, but it must not be stored while no alignment is running.
  Put("N4703.0W12200.0", R5);
  EXPECT_FALSE(pos_init.set_inertial_pos) << "nothing is aligning";

  irs.left.align_timer.Start(SimSeconds(100));
  // In turn: latitude past 90 degrees, 60 minutes, longitude just past 180 degrees, letters for
  // digits, and minutes left out.
  for (const char* entry : {"N9100.0W12200.0", "N4760.0W12200.0", "N4700.0W18000.1", "NABCD.0W12200.0", "N47W122"}) {
    Put(entry, R5);
    EXPECT_TRUE(Shows("INVALID ENTRY") && !pos_init.set_inertial_pos) << entry;
  }
  Put("N4703.0W12200.0", R5);
  EXPECT_EQ(NewestMessage(), "");
  // A valid position far from the origin draws a message but is stored all the same: 47 degrees 6
  // minutes south is -47.1, 122 degrees 30 minutes east is 122.5.
  Put("S4706.0E12230.0", R5);
  EXPECT_EQ(NewestMessage(), "ENTER INERTIAL POSITION\nINERTIAL/ORIGIN DISAGREE");
  EXPECT_NEAR(pos_init.set_inertial_pos.value().lat, -47.1, 1e-6);
  EXPECT_NEAR(pos_init.set_inertial_pos.value().lon, 122.5, 1e-6);
}

TEST_F(PerformancePages, TheGateGoesWithItsReferenceAirport) {
  PutNavdata("Parking.txt", "[ZZAA]\nA1 47.25 -122.5\n");
  Open(CduPageId::PosInit);
  Put("QQQQ", L2);
  EXPECT_TRUE(Shows("NOT IN DATABASE"));
  Put("ZZAA", L2);
  Put("A1", L3);
  // The half degree of -122.5 is shown as 30.0 minutes. The degree sign is in octal because that
  // escape ends after three digits, while a hexadecimal one would take the following 30 as well.
  EXPECT_TRUE(Shows("A1") && Shows("W122\26030.0"));
  Put("ZZBB", L2);
  EXPECT_TRUE(Shows("N45\26000.0") && !Shows("A1"));
}

TEST_F(PerformancePages, TakeoffFieldsTakeWhatLiesInTheirRange) {
  // Each row gives the sub-page, key, entry and text shown, null meaning refused. A wind needs
  // both parts and the slash, so /15 and 27015 fail, while 90/8 is padded to a three-digit
  // direction.
  const PageEntry cases[] = {
      {1, L1, "15", "15\xB0"},      {1, L1, "10", nullptr},    {1, L1, "5,15", nullptr},  {1, L2, "100", nullptr},
      {1, L3, "7.9", nullptr},      {1, L3, "39", "39"},       {1, R1, "250", nullptr},   {1, R3, "269", "269"},
      {1, R4, "100", "100.0"},      {1, R4, "600.1", nullptr}, {2, R1, "399", nullptr},   {2, R3, "9999", "9999"},
      {2, L3, "/15", nullptr},      {2, L3, "27015", nullptr}, {2, L3, "361/5", nullptr}, {2, L3, "90/999", nullptr},
      {2, L3, "90/8", "090\xB0/8"},
  };
  Open(CduPageId::TakeoffRef);
  ExpectEntries(cases, [&](int page) { cdu().takeoff_ref_page = page; });
}

TEST_F(PerformancePages, TheTakeoffWindIsSplitAlongAndAcrossTheRunway) {
  EnterAirports();
  selection.fms_dep_rwy = "16L";  // course 163
  Open(CduPageId::TakeoffRef);
  Press(NextPage);
  Put("193/20", L3);
  // The wind is 30 degrees off the course of 163: 20 cos 30 is 17 ahead and 20 sin 30 is 10 from
  // the right. On the opposite runway the same wind comes from behind and from the left, worked
  // out by the redraw without typing it again.
  EXPECT_TRUE(Shows("17") && Shows("H") && Shows("10") && Shows("R"));
  selection.fms_dep_rwy = "34R";
  Draw();
  EXPECT_TRUE(Shows("17") && Shows("T") && Shows("10") && Shows("L"));
}

TEST_F(PerformancePages, TitlesAndPageNumbersStandInTheirPlaces) {
  const struct {
    CduPageId page;
    int sub_page;
    const char* text;
    Point at;
  } cases[] = {
      {CduPageId::ThrustLim, 1, "THRUST LIM", {112, 30}},
      {CduPageId::TakeoffRef, 1, "1/2", {230, 23}},
      {CduPageId::TakeoffRef, 2, "2/2", {225, 23}},
  };
  for (const auto& [page, sub_page, text, at] : cases) {
    cdu().takeoff_ref_page = sub_page;
    Open(page);
    EXPECT_EQ(PlaceOf(text), at) << text;
  }
}

TEST_F(PerformancePages, TheLeftThrustKeysChangeTheirMeaningAtTheAccelerationHeight) {
  Open(CduPageId::ThrustLim);
  Press(L4);
  EXPECT_EQ(thrust_lim.takeoff_derate, 2);
  Press(R3);
  EXPECT_TRUE(Shows("CLB N1") && Shows("<ARM>"));
  EXPECT_EQ(thrust_lim.climb_derate, 1);

  // From here L3 and L2 choose continuous and go-around thrust instead of a takeoff rating. The
  // first leaves the derate at 2, the second resets it to 0.
  flight.radio_altitude = 1500;
  Press(L3);
  EXPECT_TRUE(Shows("CON N1") && !Shows("SEL/OAT"));
  EXPECT_EQ(thrust_lim.takeoff_derate, 2);
  Press(L2);
  EXPECT_TRUE(Shows("GA N1"));
  EXPECT_EQ(thrust_lim.takeoff_derate, 0);

  // The old type is kept and put back below; the check in between is an EXPECT, which does not
  // leave the test early.
  const std::string engines = std::exchange(airframe.engine_type, "MORLAND 5");  // rated by pressure ratio
  Draw();
  EXPECT_TRUE(Shows("GA TPR") && !Shows("GA N1"));
  airframe.engine_type = engines;
}

TEST_F(PerformancePagesOnDeck, TheFlightBagsTakeoffDataCountOnlyOnceAccepted) {
  Start();
  efb_takeoff.efb_to_thrust_rating = "OPTIMUM";
  efb_takeoff.efb_to_result_thrust = "TO2";
  efb_takeoff.efb_to_v1 = 141;
  efb_takeoff.efb_to_vr = 144;
  efb_takeoff.efb_to_v2 = 152;
  efb_takeoff.efb_to_sel_temp = 48.7;
  cdus[Side::Capt].fms_page = CduPageId::TakeoffRef;
  takeoff_ref.takeoff_uplink_flaps = 15;
  takeoff_ref.takeoff_uplink_pending = true;
  Wait(3);
  EXPECT_TRUE(ShowsAll("du5", {"UPLINK", "<REJECT", "ACCEPT>", "141"}));
  // Rejecting must leave the speeds alone. The uplink is then marked pending again so that the
  // same data can be accepted.
  Cdu("5L");
  EXPECT_NE(perf.v1, 141);

  takeoff_ref.takeoff_uplink_pending = true;
  Cdu("5R");
  Wait(3);
  EXPECT_TRUE(ShowsAll("du5", {"<REQUEST", "15\xB0", "D-"}));
  EXPECT_EQ(Get("zx_v1"), 141);
  EXPECT_EQ(Get("ZX_FMC_TO_Derate"), 2);
  // 48.7 degrees became 48: the fraction is cut off, not rounded.
  EXPECT_EQ(Get("ZX_FMC_Flex_Temp"), 48);
}

// The speeds are for the runway's air: a look at TAKEOFF REF at the cruise level, at -54 degrees, leaves them.
TEST_F(PerformancePagesOnDeck, TakeoffSpeedsStayAsTheTakeoffHadThem) {
  Start();
  cdus[Side::Capt].fms_page = CduPageId::TakeoffRef;
  Cdu("5 1L");
  Wait(1);
  const int v1 = perf.v1;
  const int vr = perf.vr;
  const int v2 = perf.v2;
  // Without real speeds here, the comparisons below could pass on values that were never worked
  // out.
  ASSERT_GT(v1, 100);
  ASSERT_TRUE(Shows("du5", std::to_string(v2)));

  PutInFlight({46.5, -122.7}, 35000, 180, 270);
  Set("sim.frozen", 0);
  Set("sim.temperature", -54);
  Wait(5);
  cdus[Side::Capt].fms_page = CduPageId::ThrustLim;
  // 6R leads from THRUST LIM to TAKEOFF REF, so the page is drawn anew in the cold air and has its
  // chance to overwrite the speeds.
  Cdu("6R");
  Wait(1);
  EXPECT_TRUE(Shows("du5", "TAKEOFF REF"));
  EXPECT_EQ(Get("zx_v1"), v1);
  EXPECT_EQ(Get("zx_vr"), vr);
  EXPECT_TRUE(ShowsAll("du5", {std::to_string(v1), std::to_string(vr), std::to_string(v2)}));
}

TEST_F(PerformancePagesOnDeck, OnlyAProposedLandingSpeedCanBeSelected) {
  Start();
  Run("set sim.fuel_left 30000\nset sim.fuel_right 30000\nset sim.fuel_center 0");
  Cdu("INIT_REF 340 3L");
  Wait(3);
  Cdu("6L 5L");
  // 60000 lb of fuel and the typed 340 thousand make the gross weight of 400.0.
  EXPECT_TRUE(ShowsAll("du5", {"APPROACH REF", "400.0", "150", "143"}));
  // 3R picks the proposal of 143 for flaps 30, and 4R selects it.
  Cdu("3R 4R");
  Wait(3);
  EXPECT_TRUE(Shows("du5", "30\xB0/143"));
  EXPECT_EQ(Get("zx_vref"), 143);
  EXPECT_EQ(Get("zx_landing_flaps"), 30);

  // 155 typed at 2R replaces a proposal, after which 25/155 can be selected. 20/155 matches none,
  // and its refusal leaves 25/155 standing.
  Cdu("155 2R 25/155 4R");
  EXPECT_EQ(perf.vref, 155);
  Cdu("20/155 4R");
  EXPECT_TRUE(ShowsAll("du5", {"INVALID ENTRY", "25\xB0/155"}));
}

}  // namespace
}  // namespace k40::deck
