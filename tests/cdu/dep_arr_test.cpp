/*
 * Drives the departure and arrival pages by key presses and checks the selection, the route under
 * modification and the page text after each step. The fixture writes its own SIDs, STARs and
 * approaches for ZZAA and ZZBB, so line keys and leg names in the tests follow from those strings.
 * Choices change the modified route at once; Exec makes it active and L6 erases it.
 */
#include "cdu/route_pages_state.h"
#include "cdu_fixture.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

class DepArr : public CduTest {
 protected:
  void SetUp() override {
    CduTest::SetUp();
    // The base fixture is set up first; the three files are then written, and loaded only after
    // the last of them.
    std::string sids =
        "[ZZAA]\nT DEP1 DEP1 16L,34R\nDEP1 /T163/UA 1500+ 16L 0 0\nDEP1 AAAAA 5000 --- 46.75 -122\n"
        "T NORTH1 NORTH1 34R\nNORTH1 NORTH 5000 --- 47.2 -122\n"
        "T MANY1 MANY1 16L,34R\nMANY1 COMMN 5000 --- 46.9 -122\n";
    // Adds transitions TR01 to TR46, more than a page can hold, with longitudes running from
    // -121.01 to -121.46.
    for (int i = 1; i <= 46; ++i) sids += Format("MANY1.TR%02d TR%02d --- --- 46.8 -121.%02d\n", i, i, i);
    PutNavdata("sids.txt", sids);
    PutNavdata("stars.txt",
               "[ZZBB]\nT EAST1 EAST1 10R\nEAST1 EASTA 9000 --- 45.6 -122.4\n"
               "T WEST1 WEST1 28L\nWEST1 WESTA 9000 --- 45.6 -121.6\n");
    PutNavdata(
        "apps.txt",
        "[ZZBB]\n10R ILS IAFIX IAF 3000 45.1 -122.4 IAFIX\n10R ILS FAFIX FAF 2000 45.02 -122.2\n"
        "10R ILS RW10R MAP 80 45 -122.02\n28L GPS FAFTO FAF 2000 44.98 -121.8\n28L GPS RW28L MAP 80 45 -121.98\n");
    LoadNavdata();
  }

  void OpenDepartures() {
    Press(CduKeyCode::DepArr);
    Press(L1);
  }
  void OpenArrivals() {
    Press(CduKeyCode::DepArr);
    Press(R2);
  }
};

TEST_F(DepArr, TheIndexLeadsNowhereWithoutAirports) {
  OpenDepartures();
  Press(R2);
  EXPECT_EQ(cdu().fms_page, CduPageId::DepArrIndex);
  EXPECT_FALSE(Shows("<DEP"));
}

TEST_F(DepArr, ASidAndItsRunwayModifyTheActiveRouteUntilEraseOrExec) {
  ActivateRoute();
  OpenDepartures();
  EXPECT_TRUE(Shows("ZZAA DEPARTURES"));
  Press(R1);
  Press(L1);
  // The (1500) leg comes from DEP1's "1500+" row for 16L, so it appears only when both the runway
  // and the SID are chosen.
  EXPECT_EQ(Modified(), "ZZAA (1500) AAAAA BBBBB CCCCC DDDDD ZZBB");
  EXPECT_EQ(ModifiedLeg(0).pos, (LatLon{47.01, -122}));
  EXPECT_TRUE(Shows("<SEL>") && Shows("-NONE-") && Shows("<ERASE"));
  EXPECT_FALSE(Shows("34R") || Shows("MANY1"));

  Press(L6);
  EXPECT_EQ(Modified(), "ZZAA AAAAA BBBBB CCCCC DDDDD ZZBB");
  EXPECT_TRUE(Shows("34R") && Shows("MANY1") && !Shows("<ACT>"));

  // The same two choices in the opposite order must build the same route as R1 followed by L1
  // above.
  for (const CduKeyCode key : {L1, R1, Exec}) Press(key);
  EXPECT_EQ(Active(), "ZZAA (1500) AAAAA BBBBB CCCCC DDDDD ZZBB");
  EXPECT_TRUE(Shows("<ACT>"));
}

TEST_F(DepArr, ASidWithOneRunwayBringsItUnlessTheCrewPicksAnother) {
  ActivateRoute();
  OpenDepartures();
  // L2 is NORTH1, whose header lists 34R alone, so no runway key is needed.
  Press(L2);
  Press(Exec);
  EXPECT_EQ(selection.fms_dep_rwy, "34R");

  OpenDepartures();
  // The executed 34R must give way to the 16L picked here.
  for (const CduKeyCode key : {R1, L1, Exec}) Press(key);
  EXPECT_EQ(selection.fms_sid + " " + selection.fms_dep_rwy, "DEP1 16L");
}

TEST_F(DepArr, EveryTransitionIsOnOnePageAndDoesNotOutliveItsSid) {
  EnterRoute();
  OpenDepartures();
  Press(L3);
  int next = 1;
  // The counter moves on while the next name is visible, so it ends at 47, one past TR46, only if
  // the names appear in order with none left out.
  for (int page = 1; page <= 10; ++page) {
    while (Shows(Format("TR%02d", next))) ++next;
    Press(NextPage);
  }
  EXPECT_EQ(next, 47);

  Press(PrevPage);
  Press(L1);
  EXPECT_EQ(selection.fms_sid_trans, "TR45");
  EXPECT_THAT(Modified(), testing::StartsWith("ZZAA COMMN TR45 "));

  OpenDepartures();
  // Choosing a SID afresh drops TR45, which belonged to the earlier choice.
  Press(L1);
  EXPECT_EQ(selection.fms_sid_trans, kNotSelected);
}

TEST_F(DepArr, AnApproachBringsItsRunwayAndNarrowsTheStars) {
  EnterRoute();
  OpenArrivals();
  EXPECT_TRUE(Shows("   ZZBB ARRIVALS") && Shows("WEST1") && Shows("RUNWAYS"));
  Press(R1);
  Press(R2);
  // WEST1 serves 28L alone, so the approach to 10R takes it off the list.
  EXPECT_FALSE(Shows("WEST1") || Shows("RUNWAYS"));
  EXPECT_EQ(Modified(), "ZZAA AAAAA BBBBB CCCCC DDDDD DISCO IAFIX FAFIX RW10R ZZBB");
  EXPECT_EQ(route.modified_route_legs.back().pos, (LatLon{45, -122.02}));

  Press(L1);
  // The STAR's fix joins the route ahead of the break, and the approach stays behind it.
  EXPECT_THAT(Modified(), testing::HasSubstr("DDDDD EASTA DISCO IAFIX"));
}

TEST_F(DepArr, TheKeyBesideTheChosenRunwayKeepsIt) {
  EnterRoute();
  OpenArrivals();
  Press(R4);
  // The second press must leave 28L both in the selection and on the last leg.
  Press(R1);
  EXPECT_EQ(selection.fms_arr_rwy, "28L");
  EXPECT_EQ(route.modified_route_legs.back().rwy, "28L");
}

TEST_F(DepArr, EraseReturnsToTheExecutedApproach) {
  ActivateRoute();
  OpenArrivals();
  for (const CduKeyCode key : {L1, R1, Exec}) Press(key);
  OpenArrivals();
  for (const CduKeyCode key : {L2, R1, L6}) Press(key);
  // Stops the test here on null, because the next line dereferences the pointer.
  ASSERT_NE(SelectedApproach(), nullptr);
  EXPECT_EQ(*SelectedApproach(), (ListRow{"ILS", "10R"}));
  EXPECT_EQ(selection.fms_appr + selection.fms_appr_rwy, "ILS10R");
}

}  // namespace
}  // namespace k40::deck
