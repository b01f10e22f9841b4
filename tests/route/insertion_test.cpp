/*
 * Inserts departures, arrivals and approaches into a route and checks the order of legs, their
 * restrictions and the rows shown for them. The fixture's Choose methods fill the selection and
 * the procedure items and then insert them, so the tests compare the whole leg sequence after one
 * or more choices. The last test builds a new route from a reposition.
 */
#include "common/config.h"
#include "navdata/geodesy.h"
#include "procedure_fixture.h"
#include "route/procedures/reposition.h"

namespace k40::deck {
namespace {

TEST_F(ProcedureInsertion, ADepartureLeadsFromTheThresholdIntoTheRoute) {
  EnterRoute();
  // Choosing the same departure twice must replace the first insertion, not double its legs.
  ChooseDeparture();
  ChooseDeparture();
  RepositionCodedLegs();
  EXPECT_EQ(Modified(), "ZZAA (1500) AAAAA BBBBB CCCCC DDDDD ZZBB");
  EXPECT_EQ(ModifiedLeg(0).pos, (LatLon{47.01, -122}));
  const RouteLeg& climb = ModifiedLeg(1);
  EXPECT_TRUE(climb.flyover);
  EXPECT_EQ(climb.alt_restr, 1500);
  EXPECT_EQ(climb.restr_type, AltitudeRule::AtOrAbove);
  // The climb begins 3000 ft past the threshold, about 0.494 NM, and takes 3.233 NM to reach its
  // altitude, so the leg ends about 3.727 NM out.
  EXPECT_NEAR(DistanceNm(ModifiedLeg(0).pos, climb.pos), 3000 / 6076.0 + 3.233, 0.005);
}

TEST_F(ProcedureInsertion, DeletingADepartureRowTakesTheWholeDeparture) {
  EnterRoute();
  selection.fms_sid = "DEP2";
  selection.fms_star = "ARR1";
  procedure_items.sid_items = {Item("SIDA", 46.9, "", "500", ""), Item("SIDB", 46.8, "", "0500007000B", "DEP2.SIDB")};
  InsertDepartureProcedure();
  // The text "500" sets no restriction, while "0500007000B" becomes a window from 5000 to 7000.
  EXPECT_FALSE(ModifiedLeg(1).HasAltitudeRestriction());
  EXPECT_EQ(ModifiedLeg(2).restr_type, AltitudeRule::Window);
  EXPECT_EQ(ModifiedLeg(2).alt_above, 5000);

  // Deleting one row takes out both SIDA and SIDB and resets the departure choice, but leaves the
  // arrival choice alone.
  EXPECT_EQ(DeleteSegmentLegs(2), 1);
  EXPECT_EQ(Rows(), "DIRECT AAAAA, J1 DDDDD");
  EXPECT_EQ(selection.fms_sid, kNotSelected);
  EXPECT_EQ(selection.fms_star, "ARR1");
}

TEST_F(ProcedureInsertion, OnlyDepartureLegsWithAStartArePlacedAgain) {
  EnterRoute();
  for (const char* via_type : {"STAR", "APPR", "SID"}) {
    RouteLeg& leg = route.modified_route_legs[2];
    leg.via_type = via_type;
    leg.vector = "/T163/UA";
    leg.until_alt = 3000;
    // The first two types have a start but are no departure, and the SID has no start, so in each
    // round the leg must stay where it is.
    leg.anchor = leg.via_type == "SID" ? LatLon{} : LatLon{46.6, -122};
    RepositionCodedLegs();
    EXPECT_EQ(leg.pos, (LatLon{46.5, -122})) << via_type;
  }
}

TEST_F(ProcedureInsertion, AnApproachBringsItsSpeedsAndItsMissedApproachHold) {
  ActivateRoute();
  ChooseApproach();
  ChooseApproach();
  Execute();
  ASSERT_EQ(Active(), "ZZAA AAAAA BBBBB CCCCC DDDDD DISCO IAFIX FAFIX RW10R HOLDF HOLDF ZZBB");
  EXPECT_EQ(Rows(), "DIRECT AAAAA, J1 DDDDD, DIRECT DISCO, DIRECT IAFIX, ILS10R RW10R, MISSED APPR HOLDF");
  int leg = 6;
  // Legs 6 to 9 are IAFIX, FAFIX, RW10R and the first HOLDF.
  for (double speed : {190, 170, 140, 180}) EXPECT_EQ(ActiveLeg(leg++).ias_restr, speed);
  EXPECT_EQ(ActiveLeg(6).restr_code, Restriction::AltitudeAndSpeed);
  EXPECT_EQ(ActiveLeg(6).restr_type, AltitudeRule::AtOrAbove);
  EXPECT_EQ(ActiveLeg(11).rwy, "10R");
  EXPECT_EQ(active_approach.map_ident, "RW10R");
  // FAFIX and RW10R share a longitude, so the final course is 180 true less the variation.
  EXPECT_NEAR(active_approach.final_appr_crs, 180 - airports.fmc_arrival_airport.magvar, 0.01);

  ASSERT_EQ(HoldCount(), 1);
  // The second HOLDF in a row becomes the hold, here at leg 10.
  EXPECT_EQ(route.hold_list[0].active_leg, 10);
  EXPECT_EQ(route.hold_list[0].turn_dir, HoldTurn::Right);
  EXPECT_EQ(route.hold_list[0].leg_time, 1.0);
}

TEST_F(ProcedureInsertion, AnApproachFromTheLastFixNeedsNoDiscontinuity) {
  EnterRoute();
  config.IncludeMissedApproach = false;
  ChooseApproach("DDDDD");
  ChooseApproach("DDDDD");
  // The approach starts at the route's last fix, which is shared and appears once. Without the
  // missed approach both HOLDF legs stay out.
  EXPECT_EQ(Modified(), "ZZAA AAAAA BBBBB CCCCC DDDDD FAFIX RW10R ZZBB");
}

TEST_F(ProcedureInsertion, AnArrivalGoesBetweenTheRouteAndTheApproach) {
  EnterRoute();
  // With no approach runway chosen, the arrival ends before its runway parts WEST and EAST.
  selection.fms_appr_rwy = kNotSelected;
  ChooseStar("DDDDD");
  EXPECT_EQ(Rows(), "DIRECT AAAAA, J1 DDDDD, DDDDD.ARR1 STARA");
  EXPECT_EQ(ModifiedLeg(5).alt_below, 10000);

  ChooseApproach();
  // The new arrival replaces the old one ahead of the approach. Runway 10R now brings in WEST, and
  // the hold moves with its leg to index 13.
  ChooseStar("EEEEE");
  EXPECT_EQ(Modified(), "ZZAA AAAAA BBBBB CCCCC DDDDD EEEEE STARA WEST DISCO IAFIX FAFIX RW10R HOLDF HOLDF ZZBB");
  EXPECT_EQ(ModifiedLeg(7).restr_type, AltitudeRule::AtOrBelow);
  EXPECT_EQ(ModifiedLeg(13).hold_pos, 1);
}

TEST_F(ProcedureInsertion, AnArrivalLeavesAPendingDirectToAlone) {
  ActivateRoute();
  InsertDirectTo(1, 3, Side::Capt);
  ChooseStar("DDDDD");
  Execute();
  EXPECT_EQ(lnav.segment.from_id, "DIRECT");
}

TEST_F(ProcedureInsertion, ARepositionReplacesTheRouteByOneToActivate) {
  ActivateRoute();
  ASSERT_TRUE(LoadApproachAirportReposition("ZZBB"));
  approach_reposition = {"NONE", 1, {{"VIS", "10R"}}, 1, {{"NONE", {45, -122.4}, 2030.5}}, 1};
  BuildRepositionRoute();
  EXPECT_EQ(route.fms_fpln_active, RouteState::Active) << "there is no such airport";

  approach_reposition.reposition_icao = "ZZBB";
  BuildRepositionRoute();
  EXPECT_EQ(route.fms_fpln_active, RouteState::Entered);
  // The altitude of 2030.5 loses its fraction.
  EXPECT_EQ(perf.cruise_alt, 2030);
  Execute();
  EXPECT_EQ(Active(), "ZZBB ZZBB");
  EXPECT_EQ(ActiveLeg(1).pos, (LatLon{45, -122.02}));
  // With the airport at both ends of the route, guidance starts from where the aircraft is.
  EXPECT_EQ(lnav.segment.from, flight.plane_pos);
  EXPECT_TRUE(route.route_built_ack);
}

}  // namespace
}  // namespace k40::deck
