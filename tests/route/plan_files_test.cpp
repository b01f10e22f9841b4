/*
 * Loads, saves and imports flight plans in the program's own text layout and in the simulator's
 * layouts. A simulator plan is first converted to temp.rte in the plan folder and then loaded like
 * a text plan. Loaded legs go into the modified route and altitudes wait in the pending entries,
 * so Execute and EraseRouteModification treat a plan like a hand-made edit. Several tests feed
 * files that are damaged, too long or out of range and check what is refused or cut down.
 */
#include "cdu/state.h"
#include "common/config.h"
#include "common/messages.h"
#include "fmc/plan_file.h"
#include "route/editing/legs.h"
#include "route/plans/gps_import.h"
#include "route/plans/host_plan.h"
#include "route/plans/plan_text.h"
#include "route/plans/stored_files.h"
#include "route_fixture.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using testing::ElementsAre;

class PlanFiles : public RouteTest {
 protected:
  // Writes into the folder that is searched while the configuration names no other.
  void PutPlan(const std::string& name, std::string_view text) { PutFile("Veltrane/ZXK40/FlightPlans/" + name, text); }
  // From ZZAA, a fix a line southward to ZZCC.
  static std::string LongPlan(int legs) {
    std::string text = "[FlightPlan]\nZZAA 47 -122 APT\n";
    // The two airports count towards legs, so the loop writes legs - 2 fixes.
    for (int leg = 1; leg < legs - 1; ++leg) text += Format("F%04d %.4f -122\n", leg, 47 - leg * 0.003);
    return text + "ZZCC 44 -122 APT\n";
  }
};

TEST_F(PlanFiles, APlanAsLongAsARouteCanBeLoads) {
  PutPlan("LONGEST.RTE", LongPlan(kMostLegs));
  ASSERT_TRUE(LoadFlightPlanFile("LONGEST.RTE"));
  EXPECT_EQ(ModifiedLegCount(), kMostLegs - 1);
  EXPECT_EQ(ModifiedLeg(kMostLegs - 1).id, "ZZCC");
  // Inserting into a full route has to leave it as it is, not push the destination off the end.
  InsertLeg(5, ModifiedLeg(3));
  EXPECT_EQ(ModifiedLegCount(), kMostLegs - 1) << "the route is full";
}

// The position goes in as given, so a test can vary how the degree sign is encoded.
std::string XmlWaypoint(const char* ident, const char* kind, const char* position) {
  return Format(
      "<ATCWaypoint id=\"%s\">\r\n <ATCWaypointType>%s</ATCWaypointType>\r\n"
      " <WorldPosition>%s</WorldPosition>\r\n</ATCWaypoint>\r\n",
      ident, kind, position);
}

TEST_F(PlanFiles, ASavedRouteComesBackWithItsConstraints) {
  ActivateRoute();
  perf.cruise_alt = 23000;
  perf.cost_index = 80;
  RouteLegs& legs = route.active_route_legs;
  legs[2].SetRestricted(true, true);
  legs[2].alt_restr = 9000;
  legs[2].restr_type = AltitudeRule::AtOrAbove;
  legs[2].ias_restr = 210;
  // This speed is set without SetRestricted, so it must not be saved, and it comes back as kUnset.
  legs[3].ias_restr = 280;  // only predicted
  legs[4].via = kViaMissedApproach;
  ASSERT_TRUE(SaveFlightPlanFile("ZZAAZZBB.RTE"));

  const std::string text = FileText("Veltrane/ZXK40/FlightPlans/ZZAAZZBB.RTE");
  const auto lines = SplitLines(text);
  EXPECT_TRUE(text.starts_with("CruiseAlt=23000\nCostIndex=80\n[FlightPlan]\n;-----------  Id"));
  EXPECT_TRUE(lines.at(8).starts_with("           BBBBB    46.50000   -122.00000 WPT    ---           J1   AWY"));
  EXPECT_EQ(lines[3].size(), 274u);
  EXPECT_EQ(lines[8].size(), 274u);

  ResetRouteAndPerformance();
  // Zeroed so that the 80 found later can come from nowhere but the file.
  perf.cost_index = 0;
  // The name is matched without regard to case, and co_route takes it in capitals without the
  // ending.
  ASSERT_TRUE(LoadFlightPlanFile("zzaazzbb.rte"));
  EXPECT_EQ(route.fms_fpln_active, RouteState::Entered);
  EXPECT_EQ(route.co_route, "ZZAAZZBB");
  EXPECT_EQ(ModifiedLeg(2).ias_restr, 210);
  EXPECT_EQ(ModifiedLeg(2).restr_type, AltitudeRule::AtOrAbove);
  EXPECT_EQ(ModifiedLeg(3).ias_restr, kUnset);
  EXPECT_TRUE(ModifiedLeg(4).IsMissedApproach());
  Execute();
  EXPECT_EQ(Active(), "ZZAA AAAAA BBBBB CCCCC DDDDD ZZBB");
  EXPECT_EQ(perf.cruise_alt, 23000);
  EXPECT_EQ(perf.cost_index, 80);

  // DDDDD was saved as a missed approach leg, so it is now left out on loading.
  config.IncludeMissedApproach = false;
  ASSERT_TRUE(LoadFlightPlanFile("ZZAAZZBB.RTE"));
  EXPECT_EQ(Modified(), "ZZAA AAAAA BBBBB CCCCC ZZBB");
}

TEST_F(PlanFiles, AHandWrittenPlanModifiesTheActiveRouteUntilErased) {
  ActivateRoute();
  // Exercises what a hand-made file may contain: keys and section name in another case, carriage
  // returns, blank lines, a note, and a key in the middle of the legs.
  PutPlan("HAND.RTE",
          "tripfuel=20000\r\nResvFuel=5000\r\n[flightplan]\r\nZZAA 47 -122 APT\r\n\r\n ; note\r\nCruiseAlt=35000\r\n"
          "FUEL 46 -121 INT --- --- --- 0 1000012000\r\nZZCC 44 -122 APT\r\n  \r\n");
  ASSERT_TRUE(LoadFlightPlanFile("HAND.RTE"));
  EXPECT_EQ(Modified(), "ZZAA FUEL ZZCC");
  EXPECT_TRUE(IsRouteModified());
  // Trip and reserve fuel are added: 20000 + 5000.
  EXPECT_EQ(loaded_plan.plan_fuel, 25000);
  EXPECT_EQ(pending_entries.plan_cruise_alt, 35000);
  // Ten digits are two altitudes, so "1000012000" gives a window from 10000 to 12000.
  EXPECT_EQ(ModifiedLeg(1).alt_above, 10000);
  EXPECT_EQ(ModifiedLeg(1).alt_below, 12000);
  // With no altitude in its line, the airport takes its elevation of 90 ft.
  EXPECT_EQ(ModifiedLeg(2).alt_restr, 90);

  EraseRouteModification();
  EXPECT_EQ(Modified(), "ZZAA AAAAA BBBBB CCCCC DDDDD ZZBB");
  EXPECT_EQ(route.route_destination, "ZZBB");
}

TEST_F(PlanFiles, ALoadThatFailsChangesNothing) {
  ActivateRoute();
  const RouteLegs before = route.modified_route_legs;
  const char* plan = "[FlightPlan]\nZZAA 47 -122 APT\nZZCC 44 -122 APT\n";
  PutFile("Veltrane/ZXK40/OUTSIDE.RTE", plan);
  PutPlan("LEGLESS.RTE", "CostIndex=55\n[FlightPlan]\n\n");
  PutPlan("OFFEARTH.RTE", "[FlightPlan]\nZZAA 47 -122 APT\nZZCC 144 -122 APT\n");
  PutPlan("temp.rte", plan);
  // Makes temp.rte.new a directory, which blocks the conversion of HOST.PLN. The older temp.rte is
  // a valid plan, so loading it by mistake would show up as a success.
  PutPlan("temp.rte.new/blocked", "so temp.rte cannot be replaced");
  PutPlan("HOST.PLN", "waypoint.0=ZZBB, A, N45* 0.00', W122* 0.00', +000030.00,\n");
  // One leg more than a route can hold.
  PutPlan("ENDLESS.RTE", LongPlan(kMostLegs + 1));
  for (const char* name :
       {"MISSING.RTE", "MISSING.PLN", "../OUTSIDE.RTE", "LEGLESS.RTE", "OFFEARTH.RTE", "HOST.PLN", "ENDLESS.RTE"}) {
    EXPECT_FALSE(LoadFlightPlanFile(name)) << name;
  }
  EXPECT_EQ(route.modified_route_legs, before);
  EXPECT_EQ(route.fms_fpln_active, RouteState::Active);
  // LEGLESS.RTE has a valid cost index ahead of its empty leg section, which must not be taken
  // from a refused file.
  EXPECT_NE(perf.cost_index, 55);
}

// A last line without its end is taken where it can be whole, and refused where it cannot.
TEST_F(PlanFiles, APlanCutOffInItsLastLineIsRefused) {
  ActivateRoute();
  const std::string saved = FormatPlanText(route.active_route_legs, 23000, 80);
  // Searching from size() - 2 skips the final line end, so this is the whole last leg line.
  const std::string last_saved_leg = saved.substr(saved.find_last_of('\n', saved.size() - 2) + 1);
  const std::string head = "CruiseAlt=23000\n[FlightPlan]\nZZAA 47 -122 APT\n";
  // A leg is whole once ident, latitude and longitude are there, and a note cut short costs
  // nothing. A saved line has a fixed width, so half of one is refused even though its position is
  // still readable.
  const struct {
    std::string text;
    bool whole;
  } cases[] = {
      {head + "ZZCC 44 -122 APT", true},
      {head + "ZZCC 44 -122", true},
      {head + "ZZCC 44", false},
      {head + "ZZ", false},
      {saved.substr(0, saved.size() - 1), true},
      {saved.substr(0, saved.size() - last_saved_leg.size() / 2), false},
      {head + "ZZCC 44 -122 APT\n; a note of min", true},
      {"CruiseAlt=23000\n[FlightPl", false},
      {"CruiseAlt=23000\nCostInd", false},
  };
  for (const auto& [text, whole] : cases) {
    PutPlan("CUT.RTE", text);
    const PlanOutcome load = LoadFlightPlanFile("CUT.RTE");
    EXPECT_EQ(load.why, whole ? "" : "CUT OFF") << text;
    // Executing leaves no modification behind, so the next case again loads over an active route.
    if (load) Execute();
  }
}

TEST_F(PlanFiles, BothLayoutsOfTheSimulatorsPlansLoadFromTheChosenFolder) {
  config.FlightPlansFolder = PathOf("Mine");
  // Degrees and minutes become signed decimal degrees: N47 26.93' is 47 + 26.93 / 60 = 47.44883,
  // and S3 4.5' is -3.07500.
  PutFile("Mine/Old.pln",
          "departure_id=ZZAA, N47* 0.00'\nwaypoint.0=, ZZAA, , ZZAA, A, N47* 26.93', W122* 18.55', +000433.00,\n"
          "waypoint.1=K1, ABC, , ABC, V, S3* 4.5', E5* 3.2', +000000.00,\n");
  // The degree sign comes once as two bytes and once as one, and both must be read. W122 18'
  // 36.00" gives -122.31000.
  PutFile("Mine/New.PLN", "<DepartureID>ZZAA</DepartureID>\n" +
                              XmlWaypoint("ABC", "VOR", "N47\xC2\xB0 27' 0.45\",W122\xC2\xB0 18' 36.00\",+000433.00") +
                              XmlWaypoint("MY POINT", "User", "S5\xB0 6' 0.00\",E7\xB0 30' 0.00\",+000000.00"));
  PutFile("Mine/route.RTE.bak", "");

  ASSERT_TRUE(LoadFlightPlanFile("Old.pln"));
  EXPECT_EQ(FileText("Mine/temp.rte"),
            "[FlightPlan]\nZZAA     47.44883 -122.30917  APT\nABC      -3.07500 5.05333  VOR\n");
  ASSERT_TRUE(LoadFlightPlanFile("New.PLN"));
  // The space is dropped from the ident, and a user point is written as INT.
  EXPECT_EQ(FileText("Mine/temp.rte"),
            "[FlightPlan]\nABC      47.45000 -122.31000  VOR\nMYPOINT  -5.10000 7.50000  INT\n");
  EXPECT_EQ(Modified(), "ABC MYPOINT");
  EXPECT_EQ(route.fms_fpln_active, RouteState::Activated);
  ListStoredFlightPlans();
  // Neither temp.rte nor the .bak file is offered.
  EXPECT_THAT(stored_files.stored_plan_names, ElementsAre("New.PLN", "Old.pln"));
}

TEST_F(PlanFiles, TheGpsPlanIsClassifiedAndGivesTheCruiseAltitude) {
  RemoveFile(PathOf("Flights/GPS.PLN"));
  ImportGpsFlightPlan(Side::Fo);
  // The failure is reported to the side that asked for the import.
  EXPECT_EQ(message_queues.fms_messages[Side::Fo].at(0).key, "NO ACTIVE GPS RTE");

  // TWO is both an NDB and a VOR at one spot, and the plan's V has to pick the VOR. FAR is 0.1
  // degree, or 6 NM, from the plan's position, too far to be the same aid, so it becomes a plain
  // waypoint.
  PutNavdata("navs.txt",
             "TWO BEACON 46.5 -122 NDB 350.0\nTWO RANGE 46.5 -122 VOR 113.10\nFAR AWAY 46.1 -122 VOR 114.20\n");
  LoadNavdata();
  PutFile("Flights/GPS.PLN",
          "waypoint.0=ZZAA, A, N47* 0.00', W122* 0.00', +000400.00,\n"
          "waypoint.1=TWO, V, N46* 30.00', W122* 0.00', +009842.52,\n"
          "waypoint.2=FAR, V, N46* 0.00', W122* 0.00', +009000.00,\n"
          "waypoint.3=ZZBB, A, N45* 0.00', W122* 0.00', +000030.00,\n");
  ImportGpsFlightPlan(Side::Fo);
  EXPECT_EQ(cdus[Side::Fo].fms_page, CduPageId::Rte);
  EXPECT_EQ(cdus[Side::Capt].fms_page, CduPageId::Ident);
  EXPECT_EQ(ModifiedLeg(1).type + ModifiedLeg(1).freq, "VOR113.10");
  EXPECT_EQ(ModifiedLeg(2).type, "WPT");
  Execute();
  EXPECT_EQ(Active(), "ZZAA TWO FAR ZZBB");
  EXPECT_EQ(route.route_destination, "ZZBB");
  // The highest waypoint altitude, 9842.52, becomes the cruise altitude without its fraction.
  EXPECT_EQ(perf.cruise_alt, 9842);
}

// Nothing longer or higher than the CDU takes comes in from a file.
TEST_F(PlanFiles, AFileGivesNoIdentLongerAndNoAltitudeHigherThanTheCduTakes) {
  const std::string long_ident(300, 'W');
  PutPlan("LONGID.RTE", "CruiseAlt=99999999\n[FlightPlan]\nZZAA 47 -122 APT\n" + long_ident + " 46.9 -122.9 WPT\n" +
                            "OLM 46.97 -122.90 VOR 113.10 " + std::string(200, 'F') + "\nZZBB 45 -122 APT\n");
  ASSERT_TRUE(LoadFlightPlanFile("LONGID.RTE"));
  // Idents are cut to 8 characters, airways to 12, and altitudes are limited to 60000.
  EXPECT_EQ(ModifiedLeg(1).id, long_ident.substr(0, 8));
  EXPECT_EQ(ModifiedLeg(2).via, std::string(12, 'F'));
  EXPECT_EQ(pending_entries.plan_cruise_alt, 60000);

  // The GPS import has to keep the same limits. An altitude of 1e12 is more than a 32-bit int can
  // hold.
  PutFile("Flights/GPS.PLN",
          "waypoint.0=ZZAA, A, N47* 0.00', W122* 0.00', +000400.00,\n"
          "waypoint.1=" +
              long_ident +
              ", V, N46* 30.00', W122* 0.00', +1e12,\n"
              "waypoint.2=ZZBB, A, N45* 0.00', W122* 0.00', +000030.00,\n");
  ImportGpsFlightPlan(Side::Capt);
  EXPECT_EQ(ModifiedLeg(1).id, long_ident.substr(0, 8));
  EXPECT_EQ(pending_entries.plan_cruise_alt, 60000);
}

TEST(TypedPosition, HasTenthsOfAMinute) {
  const LatLon position = ParseDegMinCoordinates("N4722.5", "W12208.3");
  // The last digits are minutes: 47 + 22.5 / 60 = 47.375.
  EXPECT_NEAR(position.lat, 47.375, 1e-9);
  EXPECT_NEAR(position.lon, 122.138333, 1e-6);
}

}  // namespace
}  // namespace k40::deck
