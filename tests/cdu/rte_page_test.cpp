/*
 * Builds routes by typing on the route pages and checks both the rows shown and the legs stored.
 * The airports go in on the first page; on the next, a row holds an airway at left and the
 * waypoint it leads to at right, or DIRECT where there is no airway. Entries change the modified
 * route, R6 activates it and Exec makes it the active one, while L6 erases a change to an executed
 * route.
 */
#include <filesystem>

#include "cdu/route_pages_state.h"
#include "cdu_fixture.h"
#include "displays/palette.h"
#include "navdata/geodesy.h"
#include "route/plans/stored_files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using testing::HasSubstr;

class RtePage : public CduTest {
 protected:
  RtePage() { cdu().fms_page = CduPageId::Rte; }

  void TypeAirports() {
    Put("ZZAA", L1);
    Put("ZZBB", R1);
  }

  // Leaves the second page open with AAAAA in row 1 and J1 to DDDDD in row 2, so the next free row
  // is 3.
  void TypeRoute() {
    TypeAirports();
    Press(NextPage);
    Put("AAAAA", R1);
    Put("J1", L2);
    Put("DDDDD", R2);
  }

  void TypeAndExecuteRoute() {
    TypeRoute();
    Press(R6);
    Press(Exec);
  }
};

TEST_F(RtePage, AirportsRunwayAndFlightNumberDoNotYetMakeARoute) {
  Put("", L1);
  EXPECT_THAT(NewestMessage(), HasSubstr("ORIGIN AIPORT"));
  TypeAirports();
  // Eleven characters, one over the limit.
  Put("ZX123456789", R2);
  EXPECT_THAT(NewestMessage(), HasSubstr("MAX 10 CHARACTERS"));
  Put("ZX123", R2);

  Put("QQQQ", L1);
  EXPECT_EQ(NewestMessage(), "NOT IN DATABASE\nAIRPORT CODE NOT FOUND\nIN DATABASE");
  EXPECT_EQ(cdu().scratchpad, "QQQQ");
  Put("16L", L2);
  EXPECT_TRUE(Shows("RW16L")) << "the refused origin must not cost the real one its runways";
  EXPECT_TRUE(Shows("ZZAA") && Shows("ZZBB") && Shows("ZX123") && !Shows("ACTIVATE>"));
  EXPECT_EQ(ModifiedLeg(0).pos.lat, 47.01);
  // An empty scratchpad copies a filled field down, whereas on the empty origin field above it
  // drew a message.
  Put("", R1);
  EXPECT_EQ(cdu().scratchpad, "ZZBB");
}

TEST_F(RtePage, ARouteByAirwayIsActivatedAndExecuted) {
  TypeAirports();
  Press(NextPage);
  // An airway needs a waypoint to start from, so the first row refuses one.
  Put("J1", L1);
  EXPECT_THAT(NewestMessage(), HasSubstr("ENTRY NOT ALLOWED"));
  Put("AAAAA", R1);
  Put("J9", L2);
  EXPECT_THAT(NewestMessage(), HasSubstr("NOT IN DATABASE"));
  Put("J1", L2);
  EXPECT_TRUE(Shows("THEN"));
  // The exit may not be the fix at which the airway is joined.
  Put("AAAAA", R2);
  EXPECT_THAT(NewestMessage(), HasSubstr("ENTRY NOT ALLOWED"));
  Put("NOSUCH", R3);  // replaces the airway's fixes as the candidates
  Put("DDDDD", R2);
  EXPECT_EQ(Rows(), "DIRECT AAAAA, J1 DDDDD");

  Press(R6);
  EXPECT_TRUE(Shows("PERF INIT>"));
  Press(Exec);
  EXPECT_TRUE(Shows("ACT"));
  // BBBBB and CCCCC come from the airway; just its two ends were typed.
  EXPECT_EQ(Active(), "ZZAA AAAAA BBBBB CCCCC DDDDD ZZBB");
}

TEST_F(RtePage, EnterLeadsThePcKeyboardThroughTheFields) {
  const auto enter = [this](const char* entry) {
    Type(entry);
    Strike(pc_key::kEnter);
  };
  ToggleCduKeyboardCapture(side);
  // Enter moves the focus on by itself: origin, destination, runway and flight number here, then
  // waypoint, airway and exit on the second page.
  for (const char* entry : {"ZZAA", "ZZBB", "16L", "ZX1"}) enter(entry);
  EXPECT_TRUE(Shows("RW16L") && Shows("ZX1"));
  Press(NextPage);
  for (const char* entry : {"AAAAA", "J1", "DDDDD"}) enter(entry);
  EXPECT_EQ(Rows(), "DIRECT AAAAA, J1 DDDDD");
  Strike(pc_key::kDown);
  EXPECT_EQ(cdu().focus_key, InitRef) << "the blank row is the last";
}

TEST_F(RtePage, ChangingAnAirwaysExitKeepsTheLegBeingFlown) {
  TypeAndExecuteRoute();
  // Leg 3 is CCCCC, so AAAAA has been passed and the airway now stands in row 1. Both routes are
  // given the same flown leg.
  route.stpos = route.modified_stpos = 3;
  Put("EEEEE", R1);  // the flown DIRECT row is no longer listed
  EXPECT_THAT(NewestMessage(), HasSubstr("ENTRY NOT ALLOWED"));
  Put("CCCCC", R1);
  Press(Exec);
  EXPECT_EQ(Active(), "ZZAA AAAAA BBBBB CCCCC ZZBB");
  // CCCCC keeps its index when DDDDD behind it goes.
  EXPECT_EQ(route.stpos, 3);
}

TEST_F(RtePage, RowsAreDeletedAndClosedUp) {
  TypeRoute();
  Put("EEEEE", R1);
  // A waypoint typed over the first row goes in before the old one, with a discontinuity between
  // them.
  EXPECT_EQ(Modified(), "ZZAA EEEEE DISCO AAAAA BBBBB CCCCC DDDDD ZZBB");
  Put("AAAAA", R2);
  // Deleting the airway takes out the fixes between its ends and keeps the exit as a direct leg.
  Delete(L3);
  EXPECT_EQ(Rows(), "DIRECT EEEEE, DIRECT AAAAA, DIRECT DDDDD");
  Delete(R1);
  EXPECT_EQ(Rows(), "DIRECT AAAAA, DIRECT DDDDD");
  Delete(R3);
  EXPECT_THAT(NewestMessage(), HasSubstr("INVALID DELETE"));
}

TEST_F(RtePage, ADoubledNameIsChosenFromAListAndABearingMakesANewPoint) {
  TypeRoute();
  Put("TWICE", R3);
  EXPECT_TRUE(Shows("SELECT DESIRED WPT") && Shows("N4730.0") && Shows("W12200.0") && Shows("NDB"));
  // L4 chooses nothing and must not leave the list; R2 then takes the point at latitude 40, which
  // becomes leg 5 behind DDDDD.
  Press(L4);
  EXPECT_EQ(cdu().fms_page, CduPageId::SelectWpt);
  Press(R2);
  EXPECT_EQ(cdu().fms_page, CduPageId::Rte);
  EXPECT_EQ(ModifiedLeg(5).pos.lat, 40);

  Put("ABC360/60", R4);
  EXPECT_EQ(ModifiedLeg(6).id, "ABC01");
  // 60 NM on bearing 360 is one degree of latitude, here counted from ABC on the equator.
  EXPECT_NEAR(ModifiedLeg(6).pos.lat, 1, 0.001);
}

TEST_F(RtePage, ANewDestinationAndRunwayWaitForExec) {
  TypeAirports();
  Put("16L", L2);
  EnterWaypoint(1, "AAAAA");
  EnterWaypoint(2, "BBBBB");
  // Marks BBBBB as part of the arrival, so it must go when the destination changes while AAAAA
  // stays.
  route.modified_route_legs[2].via_type = "STAR";
  selection.fms_arr_rwy = "10R";
  Execute();

  Put("ZZCC", R1);
  Put("34R", L2);
  EXPECT_EQ(Modified(), "ZZAA AAAAA ZZCC");
  EXPECT_EQ(ColorOf("ZZCC"), Black());
  Press(L6);
  EXPECT_TRUE(Shows("ZZBB") && Shows("RW16L"));

  // This time the runway is typed before the destination; the change of airport must keep it, and
  // one Exec takes both.
  Put("34R", L2);
  EXPECT_EQ(ColorOf("RW34R"), Black());
  Put("ZZCC", R1);
  Press(Exec);
  EXPECT_TRUE(Shows("ACT") && Shows("RW34R"));
  EXPECT_EQ(ActiveLeg(FpCnt()).pos.lat, 44);
}

// A diversion: the old airport's approach goes with its arrival, so that no leg of it is flown before the new one.
TEST_F(RtePage, ANewDestinationLeavesNeitherTheOldArrivalNorItsApproach) {
  TypeAirports();
  EnterWaypoint(1, "AAAAA");
  EnterWaypoint(2, "BBBBB");
  EnterWaypoint(3, "CCCCC");
  EnterWaypoint(4, "DDDDD");
  // The legs are marked before Execute, so that the executed route carries the marks into the next
  // edit.
  route.modified_route_legs[2].via_type = "STAR";
  route.modified_route_legs[3].via_type = "APPR";
  route.modified_route_legs[4].via_type = "APPR";
  Execute();
  ASSERT_EQ(Active(), "ZZAA AAAAA BBBBB CCCCC DDDDD ZZBB");

  Put("ZZCC", R1);
  EXPECT_EQ(Modified(), "ZZAA AAAAA ZZCC");
}

TEST_F(RtePage, ACompanyRouteThatCannotBeReadIsRefusedWithItsCause) {
  const std::string folder = "Veltrane/ZXK40/FlightPlans/";
  std::string endless = "[FlightPlan]\n";
  // Runs to kMostLegs inclusive and so writes one leg more than is allowed.
  for (int leg = 0; leg <= kMostLegs; ++leg) endless += Format("F%04d %.4f -122\n", leg, 47 - leg * 0.003);
  PutFile(folder + "ENDLESS.RTE", endless);
  // The plan itself is short, which leaves the size of the file as the cause of the refusal.
  PutFile(folder + "HUGE.RTE", "[FlightPlan]\nZZAA 47 -122 APT\nZZBB 45 -122 APT\n");
  std::filesystem::resize_file(PathOf(folder + "HUGE.RTE"), 3ULL << 30);  // sparse: it takes no room
  // GONE.RTE is listed, but no file is written for it.
  stored_files.stored_plan_names = {"GONE.RTE", "ENDLESS.RTE", "HUGE.RTE"};
  const struct {
    const char *entry, *message;
  } cases[] = {
      {"GO", "COMPANY ROUTE NOT FOUND"},
      {"ENDLESS", "ENDLESS.RTE\nOVER 999 LEGS\nNOT LOADED"},
      {"HUGE", "HUGE.RTE\nTOO LARGE\nNOT LOADED"},
  };
  for (const auto& [entry, message] : cases) {
    Put(entry, R3);
    EXPECT_THAT(NewestMessage(), HasSubstr(message));
    EXPECT_EQ(route.fms_fpln_active, RouteState::None);
  }
}

TEST_F(RtePage, TheSecondVersionBuildsTheSameRouteButDeletesByVia) {
  cdu().fms_page = CduPageId::Rte2;
  TypeAndExecuteRoute();
  EXPECT_TRUE(Shows("RTE") && Shows(" 2 / 2 "));
  EXPECT_EQ(Active(), "ZZAA AAAAA BBBBB CCCCC DDDDD ZZBB");
  Delete(R2);
  EXPECT_THAT(NewestMessage(), HasSubstr("INVALID DELETE"));
  // Here the left key deletes the airway together with its exit, where the first version keeps
  // DDDDD as a direct leg.
  Delete(L2);
  EXPECT_EQ(Modified(), "ZZAA AAAAA ZZBB");
}

}  // namespace
}  // namespace k40::deck
