/*
 * Checks the lists that the departure, arrival and reposition pages offer, and the items previewed
 * from a choice. The tests overwrite the loaded airports' procedures with small ones, set the
 * selection and call the Build functions, which write their rows back into the airport, the
 * selection or the procedure items. Row and runway indexes in the selection count from 1.
 */
#include "navdata/geodesy.h"
#include "route/procedures/items.h"
#include "route/procedures/lists.h"
#include "route/procedures/reposition.h"
#include "route/runway_data.h"
#include "route_fixture.h"

namespace k40::deck {
namespace {

using testing::ElementsAre;
using ProcedureLists = RouteTest;

ProcedureLeg Leg(const char* ident, const char* transition, const char* runway = "---", const char* type = "") {
  ProcedureLeg leg;
  leg.ident = ident;
  leg.transition = transition;
  leg.runway = runway;
  leg.approach_type = type;
  return leg;
}

// The runways are a comma-separated list, and "---" or an empty string fits any runway.
Procedure Named(const char* name, const char* runways, std::vector<ProcedureLeg> legs = {}) {
  return {.name = name, .type_text = name, .header_text = "", .runways = runways, .legs = std::move(legs)};
}

// Takes a pointer to the member to join, so one helper serves rows, items and points.
std::string Joined(const auto& list, auto text) {
  std::string joined;
  for (const auto& element : list) joined += (joined.empty() ? "" : " ") + element.*text;
  return joined;
}

TEST_F(ProcedureLists, ChoosingOneThingNarrowsTheOthers) {
  EnterAirports();
  DepartureAirport& origin = airports.fmc_departure_airport;
  ProcedureLeg stand_in = Leg("LAST", "LAST");
  // The marker keeps this leg's transition out of the list, which is why LAST is not offered
  // below.
  stand_in.transition_marker = "*";
  origin.sids = {Named("SOUTH", "16L", {Leg("A", "RIC"), Leg("B", "ABC"), Leg("C", "RIC"), Leg("D", "AB"), stand_in}),
                 Named("ANY", "---"), Named("OTHER", "116L,34R")};

  BuildSidList("16L", kNotSelected);
  EXPECT_THAT(origin.sid_rows, ElementsAre("SOUTH", "ANY"));
  BuildSidList(kNotSelected, "RIC");
  EXPECT_THAT(origin.sid_rows, ElementsAre("SOUTH"));
  BuildDepartureRunwayList("OTHER");
  EXPECT_THAT(origin.runway_rows, ElementsAre("34R"));
  BuildDepartureRunwayList(kNotSelected);
  EXPECT_THAT(origin.runway_rows, ElementsAre("16L", "34R"));
  BuildSidTransitionList("SOUTH", "16L");
  // RIC occurs on two legs but is listed once, and the names are sorted.
  EXPECT_EQ(Joined(origin.transition_rows, &IndexedRow::text), "AB ABC RIC");
}

TEST_F(ProcedureLists, AStarOffersTheApproachesToItsRunways) {
  EnterAirports();
  ArrivalAirport& destination = airports.fmc_arrival_airport;
  destination.stars = {Named("WEST", "28L"), Named("BOTH", "28L,10R"), Named("ANY", "")};
  destination.approaches = {Named("ILS", "10R", {Leg("Z", "ZED", "10R", "ILS"), Leg("A", "AYE", "10R", "ILS")}),
                            Named("GPS", "28L", {Leg("G", "GEE", "28L", "GPS")})};
  selection.fms_appr = "ILS";
  selection.fms_appr_rwy = "10R";
  selection.fms_appr_row = 1;

  selection.fms_star_idx = 2;
  BuildArrivalApproachList();
  EXPECT_THAT(selection.approach_rows, ElementsAre(ListRow{"GPS", "28L"}, ListRow{"ILS", "10R"}));
  // ILS is now in the second row, and the selected row has to follow it.
  EXPECT_EQ(selection.fms_appr_row, 2);
  // The third arrival names no runway, so both approaches remain.
  selection.fms_star_idx = 3;
  BuildArrivalApproachList();
  EXPECT_EQ(selection.approach_rows.size(), 2u);

  BuildApproachTransitionList();
  // Approach transitions keep the order of the legs, unlike the sorted departure transitions.
  EXPECT_EQ(Joined(destination.approach_transition_rows, &IndexedRow::text), "ZED AYE");
  BuildArrivalRunwayList("WEST");
  // WEST serves 28L alone, so the earlier choice of 10R has to give way.
  EXPECT_EQ(selection.fms_appr_rwy, "28L");
}

TEST_F(ProcedureLists, ASharedClimbStartsFromTheChosenRunway) {
  EnterAirports();
  DepartureAirport& origin = airports.fmc_departure_airport;
  std::vector<ProcedureLeg>& legs = origin.sids.at(0).legs;
  legs.front().runway = "16L,34R";
  legs.insert(legs.end(), {Leg("ONLY16", "", "16L"), Leg("EAST", "EAST"), Leg("WEST", "WEST")});
  for (ProcedureLeg& leg : legs) leg.transition_marker.clear();
  // Without a transition the first two legs are shared by all, leaving ONLY16 to be dropped for
  // its runway and EAST for its transition.
  legs[0].transition = legs[1].transition = "";
  selection.fms_sid = "DEP1";
  selection.fms_sid_idx = 1;
  // The second runway, 34R, is origin.runways[1].
  selection.fms_dep_rwy_pos = 2;
  procedure_items.sid_item_rwy = "34R";
  procedure_items.sid_item_trans = "WEST";

  BuildSidPreviewItems();
  const std::vector<ChartItem>& items = procedure_items.sid_items;
  ASSERT_EQ(Joined(items, &ChartItem::ident), "(1500) AAAAA WEST");
  EXPECT_EQ(items[0].via, "");
  EXPECT_EQ(items[1].via, "DEP1.WEST");
  // The climb starts 3000 ft, or 0.4937 NM, from the threshold. Runway 34R points north, so the
  // start has the higher latitude, and 3.233 NM more are flown to the altitude.
  EXPECT_NEAR(DistanceNm(origin.runways[1].pos, items[0].anchor), 0.4937, 0.001);
  EXPECT_GT(items[0].anchor.lat, origin.runways[1].pos.lat);
  EXPECT_NEAR(DistanceNm(items[0].anchor, items[0].position), 3.233, 0.01);
}

TEST_F(ProcedureLists, AVorApproachTakesOneTransitionAndFindsItsVor) {
  EnterAirports();
  ProcedureLeg vor = Leg("XYZ", "", "10R", "VDM");
  vor.pos = {1, 1};
  // MAP is a transition name here but not one to choose between, so ABC stays although SOUTH is
  // selected.
  ProcedureLeg displaced = Leg("ABC", "MAP", "10R", "VDM");
  displaced.pos = {0, 0.01};
  airports.fmc_arrival_airport.approaches = {
      Named("VDM", "10R", {Leg("NORTH", "NORTH", "10R", "VDM"), Leg("SOUTH", "SOUTH", "10R", "VDM"), vor, displaced})};
  selection.fms_appr = "VDM";
  selection.fms_appr_rwy = "10R";
  selection.fms_appr_trans = "SOUTH";
  BuildApproachPreviewItems();
  EXPECT_EQ(Joined(procedure_items.approach_items, &ChartItem::ident), "SOUTH XYZ ABC");
  // The legs carry no frequency, so it has to be found in the navigation data.
  EXPECT_EQ(active_approach.pending_appr_freq, "114.20");
}

TEST_F(ProcedureLists, RepositionOffersTheCentrelineAndTheInitialFixes) {
  ASSERT_TRUE(LoadApproachAirportReposition("ZZBB"));
  ProcedureLeg initial = Leg("IAFIX", "IAFIX"), next = Leg("NEXT", "IAFIX");
  initial.role = "---";
  initial.pos = {45.5, -122.5};
  next.pos = {45, -122.5};
  next.altitude_text = "3000+";
  // The GPS approach is to the other runway and must not be offered for 10R.
  airports.reposition_airport.approaches = {Named("GPS", "28L"), Named("ILS", "10R", {initial, next})};
  ApproachReposition& choice = approach_reposition;
  choice.reposition_rwy_idx = 1;
  // Row 2 is the ILS, since the visual approach takes row 1.
  choice.reposition_appr_row = 2;
  BuildRepositionApproachList();
  BuildRepositionTransitionList();

  EXPECT_THAT(choice.reposition_approach_rows, ElementsAre(ListRow{"VIS", "10R"}, ListRow{"ILS", "10R"}));
  ASSERT_EQ(Joined(choice.reposition_points, &RepositionPoint::name), "NONE IAFIX");
  const RepositionPoint &straight_in = choice.reposition_points[0], &fix = choice.reposition_points[1];
  EXPECT_NEAR(DistanceNm(straight_in.pos, {45, -122.02}), 15, 0.01);
  // The straight-in point lies 15 NM out, and its course leads back to the runway.
  EXPECT_NEAR(TrueCourse(straight_in.pos, {45, -122.02}), straight_in.course, 0.5);
  EXPECT_EQ(straight_in.alt, 2030);
  // IAFIX has no altitude of its own and takes the 3000 of the next leg. That leg is due south,
  // hence the course of 180.
  EXPECT_EQ(fix.alt, 3000);
  EXPECT_NEAR(fix.course, 180, 0.01);
  // Frequencies are held in hundredths of a megahertz, so 110.30 is 11030.
  EXPECT_EQ(fix.nav_freq, 11030);

  // A runway index past the end empties the list instead of leaving the old points.
  choice.reposition_rwy_idx = 9;
  BuildRepositionTransitionList();
  EXPECT_TRUE(choice.reposition_points.empty());
}

TEST_F(ProcedureLists, RunwayDataHasPatternsAndALocalizerCourseForEveryRunway) {
  PutNavdata("apt_additional_info.txt", "[ZZCC]\nRWY1=RIGHTPATTERN\nRWY19=LEFT\n]\n");
  LoadDestinationRunwayData(RunwayDataUse::Destination, "ZZCC");
  // Loading an unknown origin must not disturb the destination's list.
  LoadDestinationRunwayData(RunwayDataUse::Origin, "NONE");
  ASSERT_EQ(runway_data.apt_rwy_list.size(), 2u);
  EXPECT_TRUE(runway_data.apt_rwy_list[0].right_pattern);
  EXPECT_FALSE(runway_data.apt_rwy_list[1].right_pattern);
  // The course follows from runway number 19.
  EXPECT_EQ(runway_data.apt_rwy_list[1].loc_course, 190);
  EXPECT_EQ(runway_data.dest_elev_text, "90");
}

}  // namespace
}  // namespace k40::deck
