/*
 * Exercises the legs page: what it lists, how speed and altitude entries are read, and how
 * waypoints are inserted, deleted, flown direct to or held at. Edits go to a modified copy of the
 * route, which L6 discards and Exec makes active, so tests compare Modified() with Active(). Line
 * keys count from the leg being flown (route.stpos), not from the origin; with stpos at 1, L2
 * edits leg 2.
 */
#include "cdu/performance_state.h"
#include "cdu/route_pages_state.h"
#include "cdu_fixture.h"
#include "displays/nd/state.h"
#include "displays/palette.h"
#include "navdata/geodesy.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using testing::HasSubstr;

class LegsPage : public CduTest {
 protected:
  // The route must be active before the page is opened, as the tests expect an active route with
  // AAAAA as its first line.
  void SetUp() override {
    CduTest::SetUp();
    ActivateRoute();
    Press(Legs);
  }
};

TEST_F(LegsPage, ListsTheActiveRouteFromTheLegBeingFlown) {
  EXPECT_TRUE(Shows("ACT") && Shows("RTE 1 LEGS") && Shows("180\xB0") && Shows("   15") && Shows("RTE DATA>"));
  EXPECT_EQ(ColorOf("AAAAA"), Magenta());
  route.stpos = 3;
  Draw();
  EXPECT_TRUE(!Shows("BBBBB") && !Shows("ZZBB") && Shows("   45"));
}

TEST_F(LegsPage, TheDescentChangesToFeetAtTheTransitionLevel) {
  perf.cruise_alt = 35000;
  descent_forecast.trans_lvl = 8000;
  const double altitudes[] = {12004, 35000, 9000, 7000};
  for (int i = 1; i <= 4; ++i) {
    RouteLeg& leg = route.active_route_legs[i];
    leg.alt = altitudes[i - 1];
    leg.ias_restr = 250;
    leg.mach_restr = 0.85;
  }
  Draw();
  // The 12004 ft leg before the cruise level reads 12000, in feet. After it the transition level
  // of 8000 decides: 9000 becomes FL090 and 7000 stays in feet.
  EXPECT_TRUE(Shows("12000") && Shows(".850") && Shows("FL350") && Shows("FL090") && Shows(" 7000"));
  // With an empty scratchpad the key copies the line down, here with the Mach number and not the
  // 250 kt.
  Put("", R2);
  EXPECT_EQ(cdu().scratchpad, ".850/35000");
}

TEST_F(LegsPage, AConstraintIsInverseUntilExecOrErase) {
  Put("250/120A", R2);
  EXPECT_TRUE(Shows("MOD"));
  // Black text is the inverse display of a change not yet executed.
  for (const char* text : {"  250", "12000", "A"}) EXPECT_EQ(ColorOf(text), Black()) << text;
  Press(L6);
  EXPECT_FALSE(Shows("12000"));

  Put("250/120A", R2);
  Press(Exec);
  EXPECT_EQ(ColorOf("12000"), White());
  Delete(R2);
  EXPECT_EQ(ModifiedLeg(2).restr_code, Restriction::None);
}

TEST_F(LegsPage, ConstraintEntriesAreReadInAllTheirForms) {
  // Short altitudes are hundreds of feet, so 120 is 12000 and 50A is 5000, but 099 reads as 99 ft
  // and 0800 as 800. Hundreds are taken at 500 and refused at 510, feet at 99000 and refused at
  // 99001. A window may be typed in either order, provided its lower limit is below the upper. A
  // speed out of range refuses the whole entry, as in 450/12000.
  const std::pair<const char*, const char*> cases[] = {
      {"250/", "250 kt"},
      {"120", "at 12000"},
      {"0800", "at 800"},
      {"/12000B", "below 12000"},
      {"50A", "at 5000"},
      {"FL350", "at 35000"},
      {"240/FL080A", "240 kt above 8000"},
      {"FL250AFL300B", "25000 to 30000"},
      {"10000AFL200B", "10000 to 20000"},
      {"240/12000B10000A", "10000 to 12000"},
      {"500", "at 50000"},
      {"250/450", "250 kt at 45000"},
      {"099", "at 99"},
      {"99000", "at 99000"},
      {"510", ""},
      {"99001", ""},
      {"450/12000", ""},
      {"450/", ""},
      {"99/", ""},
      {"12000A10000B", ""},
      {"/", ""},
  };
  for (const auto& [entry, wanted] : cases) {
    Put(entry, R2);
    const RouteLeg& leg = ModifiedLeg(2);
    // Indexed by the value of restr_type, so the order must match AltitudeRule. A window has two
    // limits and no name here, and is handled first.
    const char* const rules[] = {"at", "above", "below"};
    std::string read = leg.HasSpeedRestriction() ? Format("%.0f kt ", leg.ias_restr) : "";
    if (leg.restr_type == AltitudeRule::Window) {
      read += Format("%.0f to %.0f", leg.alt_above, leg.alt_below);
    } else if (leg.HasAltitudeRestriction()) {
      read += Format("%s %.0f", rules[static_cast<int>(leg.restr_type)], leg.alt_restr);
    }
    EXPECT_EQ(Trim(read), wanted) << entry;
    // Exactly one of the two must happen: the entry changes the route, or it is refused with a
    // message.
    EXPECT_EQ(NewestMessage().empty(), IsRouteModified()) << entry;
    Press(L6);
  }

  // A step climb lifts the legs behind that were planned at the same level, up to the first that differs and
  // never the destination.
  const double steps[][2][5] = {
      {{30000, 30000, 30000, 30000, 30000}, {30000, 30000, 38000, 38000, 30000}},
      {{30000, 30000, 25000, 30000, 30000}, {30000, 30000, 25000, 30000, 30000}},
  };
  for (const auto& [planned, lifted] : steps) {
    // The figures are for legs 1 to 5. Leg 2, where the step is entered, keeps 30000. In the
    // second row leg 3 differs at once, so leg 4 is not lifted although it is at 30000.
    for (int i = 1; i <= 5; ++i) route.active_route_legs[i].alt = planned[i - 1];
    Put("380S", R2);
    EXPECT_TRUE(Shows("FL380") && Shows("S"));
    EXPECT_EQ(pending_entries.pending_step_to_alt, 38000);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(ModifiedLeg(i).alt, lifted[i - 1]) << ModifiedLeg(i).id;
    Press(L6);
  }
}

TEST_F(LegsPage, ADeletedWaypointLeavesABreakThatTheNextOneCloses) {
  Delete(L2);
  EXPECT_TRUE(Shows("THEN") && Shows("----------- ROUTE DISCONTINUITY  -----------"));
  // Copies CCCCC from below the break; putting it on the line of the break closes the gap.
  Put("", L3);
  Press(L2);
  EXPECT_EQ(Modified(), "ZZAA AAAAA CCCCC DDDDD ZZBB");
  Delete(L4);
  EXPECT_THAT(NewestMessage(), HasSubstr("INVALID DELETE"));
}

TEST_F(LegsPage, ALaterWaypointOnTheTopLineIsADirectTo) {
  Put("CCCCC", L1);
  EXPECT_TRUE(Shows("MOD") && !Shows("AAAAA"));
  Press(L6);
  EXPECT_TRUE(Shows("AAAAA"));
  Put("CCCCC", L1);
  Press(Exec);
  EXPECT_EQ(ColorOf("CCCCC"), Magenta());
  // The active leg is still number 1, so the waypoints skipped by the direct-to are no longer
  // ahead of CCCCC.
  EXPECT_EQ(route.stpos, 1);
  EXPECT_EQ(lnav.segment.from_id, "DIRECT");
}

TEST_F(LegsPage, ADirectToTakesAnInterceptCourseAndLaterInsertionsBreakTheRouteAgain) {
  route.stpos = 2;
  // EEEEE is not on the route, so it is inserted before BBBBB, and no break follows it.
  Put("EEEEE", L1);
  Put("361", R6);
  EXPECT_THAT(NewestMessage(), HasSubstr("INVALID ENTRY"));
  Put("180", R6);
  Press(Exec);
  EXPECT_EQ(Active(), "ZZAA AAAAA EEEEE BBBBB CCCCC DDDDD ZZBB");
  EXPECT_EQ(lnav.segment.to_id, "EEEEE");
  // The segment's start is placed so that its course into EEEEE is the 180 entered.
  EXPECT_NEAR(TrueCourse(lnav.segment.from, lnav.segment.to), 180, 0.1);

  Put("EEEEE", L1);
  Press(Exec);
  // An ordinary insertion, unlike the direct-to, leaves a break before BBBBB.
  Put("ABC", L2);
  EXPECT_EQ(Modified(), "ZZAA AAAAA EEEEE ABC DISCO BBBBB CCCCC DDDDD ZZBB");
}

TEST_F(LegsPage, CreatedWaypointsTakeTheFirstUnusedNumber) {
  Put("BBBBB/5", L3);
  EXPECT_THAT(NewestMessage(), HasSubstr("ENTRY NOT ALLOWED"));
  Put("BBBBB/6", L2);
  Put("BBBBB/-6", L2);
  // Numbers follow the order of creation, not the place on the route. Six miles are 0.1 degree of
  // latitude: +6 puts BBB01 beyond BBBBB at 46.4, and -6 puts BBB02 before it at 46.6.
  EXPECT_EQ(Modified(), "ZZAA AAAAA BBB02 BBBBB BBB01 CCCCC DDDDD ZZBB");
  EXPECT_NEAR(ModifiedLeg(2).pos.lat, 46.6, 0.001);
  EXPECT_NEAR(ModifiedLeg(4).pos.lat, 46.4, 0.001);
  EXPECT_EQ(ColorOf("BBB02"), Black());

  Press(L6);
  // With this set, insertions leave no break, so the expected route has no DISCO.
  config.ExcludeDisco = true;
  Put("ABC", L2);
  Put("ABC090/12", L2);
  Put("ABC090/6", L2);
  EXPECT_EQ(Modified(), "ZZAA AAAAA ABC02 ABC01 ABC BBBBB CCCCC DDDDD ZZBB");
  // A latitude of 95 degrees does not exist.
  Put("N95W122", L2);
  EXPECT_THAT(NewestMessage(), HasSubstr("INVALID ENTRY"));
}

TEST_F(LegsPage, AHoldAtADoubledNameIsPutAtTheChosenPoint) {
  Press(Hold);
  Put("", L2);
  Put("TWICE", L6);
  // While the choice between the two points called TWICE is open, the route is unchanged; L2 then
  // takes the one at latitude 40.
  EXPECT_EQ(Modified(), Active());
  Press(L2);
  EXPECT_EQ(Modified(), "ZZAA AAAAA BBBBB TWICE CCCCC DDDDD ZZBB");
  EXPECT_EQ(ModifiedLeg(3).pos.lat, 40);
  EXPECT_EQ(ModifiedLeg(3).hold_pos, 1);
  EXPECT_TRUE(Shows("HOLD AT"));
}

TEST_F(LegsPage, AHoldAtThePresentPositionBecomesTheActiveLeg) {
  flight.plane_pos = {46.9, -122};
  Press(Hold);
  Press(R6);
  EXPECT_EQ(cdu().fms_page, CduPageId::RteHold);
  Press(Exec);
  // The hold's waypoint goes in ahead of AAAAA and is the leg flown next.
  EXPECT_EQ(Active(), "ZZAA WPT01 AAAAA BBBBB CCCCC DDDDD ZZBB");
  EXPECT_EQ(ActiveLeg(route.stpos).hold_pos, 1);
}

TEST_F(LegsPage, StepWalksThePlanCentreOverBreaksAndPagesAndBack) {
  Put("EEEEE", L4);
  Put("ABC", L4);
  Press(Exec);
  // The leg numbers below hold only for this exact route, so the test stops if it differs.
  ASSERT_EQ(Active(), "ZZAA AAAAA BBBBB CCCCC ABC DISCO EEEEE DISCO DDDDD ZZBB");
  nd_settings[side].nd_mode = NdMode::Plan;
  // Legs 5 and 7 are the breaks and are stepped over. After DDDDD, leg 8, the centre returns to
  // leg 1 without stopping at ZZBB.
  for (const int leg : {2, 3, 4, 6, 8, 1}) {
    Press(R6);
    EXPECT_EQ(nd_settings[side].nd_plan_center_leg, leg);
    EXPECT_TRUE(Shows("<CTR>") && Shows("STEP>"));
  }
}

}  // namespace
}  // namespace k40::deck
