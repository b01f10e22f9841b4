/*
 * Gives route tests a small set of navigation data and static helpers that make the same calls as
 * entries on the route pages. The usual path is EnterAirports, then waypoints and airways, then
 * Execute, which turns the modified legs into the active ones. The helpers pass their results
 * through shared state such as route and waypoint_entry, so their order matters. Idents and Rows
 * turn that state into text for comparison.
 */
#pragma once

#include <string>

#include "fixture/flight_deck.h"
#include "fmc/execution.h"
#include "fmc/state.h"
#include "navdata/airports.h"
#include "navdata/database.h"
#include "route/editing/airways.h"
#include "route/editing/candidates.h"
#include "route/editing/legs.h"
#include "route/holds.h"
#include "route/modification.h"
#include "route/procedures/fmc_airports.h"
#include "route/procedures/insertion.h"
#include "route/procedures/selection.h"
#include "route/segments.h"
#include "route/state.h"

namespace k40::deck {

// A small world along the meridian 122 W, where a quarter of a degree is 15 NM. The module does not run, so no
// guidance moves the route along.
class RouteTest : public FlightDeck {
 protected:
  void SetUp() override {
    StartHostOnly();
    // All five files have to be in place before LoadNavdata reads them.
    PutNavdata("apts.txt",
               "ZZAA ALPHA 400 47 -122 16L_9000_47.01_-122_163_000.00_-_000 34R_9000_46.99_-122_343_000.00_-_000\n"
               "ZZBB BRAVO 30 45 -122 10R_9000_45_-122.02_100_110.30_IZZB_100 28L_9000_45_-121.98_280_000.00_-_000\n"
               "ZZCC CHARLIE 90 44 -122 01_9000_43.99_-122_010_000.00_-_000 19_9000_44.01_-122_190_000.00_-_000\n");
    // TWICE names three points, two here and one in navs.txt. From the plane at 47 N 122 W, NEAR
    // is 30 NM away, MIDDLE 420 NM and FAR much farther, so the ident alone does not settle which
    // is meant.
    PutNavdata("ints.txt",
               "AAAAA AAAAA 46.75 -122\nBBBBB BBBBB 46.5 -122\nCCCCC CCCCC 46.25 -122\nDDDDD DDDDD 46 -122\n"
               "EEEEE EEEEE 46.25 -121\nTWICE FAR 10 10\nTWICE NEAR 47.5 -122\n");
    PutNavdata("navs.txt", "ABC ABC 0 0 VOR 113.10\nXYZ XYZ 1 1 VOR 114.20\nTWICE MIDDLE 40 -122 NDB 350.0\n");
    // Two separate airways are called J1, the second starting again at sequence number 1 on the
    // other side of the world. J2 meets the first J1 at CCCCC, while J3 shares no fix with the
    // others.
    PutNavdata("awys.txt",
               "J1 1 AAAAA 46.75 -122\nJ1 2 BBBBB 46.5 -122\nJ1 3 CCCCC 46.25 -122\nJ1 4 DDDDD 46 -122\n"
               "J2 1 EEEEE 46.25 -121\nJ2 2 CCCCC 46.25 -122\n"
               "J3 1 OTHER 10 10\nJ3 2 WORLD 11 10\n"
               "J1 1 FARAA -30 150\nJ1 2 FARBB -31 150\n");
    PutNavdata("sids.txt",
               "[ZZAA]\nT DEP1 DEP1 16L,34R\nDEP1 /T163/UA 1500+ 16L 0 0\nDEP1 AAAAA 5000 --- 46.75 -122\n");
    LoadNavdata();
    flight.plane_pos = {47, -122};
    flight.gross_weight = 350000;
  }

  // As ORIGIN and DEST on the RTE page.
  static void EnterAirports() {
    ResetRouteAndPerformance();
    ASSERT_TRUE(LoadDepartureAirportFmc("ZZAA") && LoadArrivalAirportFmc("ZZBB"));
    // The route starts as two legs, origin at 0 and destination at 1, so stpos 1 points at the
    // destination.
    route.active_route_legs = {AirportLeg(airports.fmc_departure_airport), AirportLeg(airports.fmc_arrival_airport)};
    route.route_origin = "ZZAA";
    route.route_destination = "ZZBB";
    route.stpos = 1;
    CopyActiveLegsToModified();
    FinishRouteEdit();
  }

  static void EnterWaypoint(int index, const std::string& ident) {
    // The insertion is given only an index, so the waypoint has to be parsed right before it. A
    // failed parse returns from this helper without touching the legs, but the caller carries on.
    ASSERT_EQ(ParseWaypointEntry(ident), WaypointParse::Found);
    InsertWaypointAndDiscontinuity(index);
  }

  // As VIA and TO on a row of the RTE page.
  static bool EnterVia(int row, const std::string& airway) {
    // The airway starts from the leg that ends the row above. If it cannot be inserted, the edit
    // is not finished and the caller must not go on to choose an exit.
    if (!InsertAirway(row, FindLegForSegment(row - 1), airway)) return false;
    if (!PickPendingCandidate(row)) EditAirwaySegment(FindLegForSegment(row), airway);
    FinishRouteEdit();
    return true;
  }

  static void EnterAirwayExit(int row, const std::string& fix) {
    // The exit is looked up among the current candidates and handed over through waypoint_entry,
    // so this must follow EnterVia for the same row.
    waypoint_entry.airway_exit_index = FindCandidateIndex(fix);
    InsertAirwayLegs(FindLegForSegment(row));
    RepositionCodedLegs();
    FinishRouteEdit();
  }

  // ZZAA AAAAA J1 DDDDD ZZBB.
  static void EnterRoute() {
    EnterAirports();
    EnterWaypoint(1, "AAAAA");
    ASSERT_TRUE(EnterVia(2, "J1"));
    EnterAirwayExit(2, "DDDDD");
  }

  static void Execute() {
    if (route.fms_fpln_active == RouteState::Entered) OnFlightPlanEdited();
    ProcessRouteChange();
  }

  static void ActivateRoute() {
    EnterRoute();
    Execute();
  }

  // Only idents are joined, so lists that differ just in via or holds give the same text.
  static std::string Idents(const RouteLegs& legs) {
    std::string text;
    for (const RouteLeg& leg : legs) text += (text.empty() ? "" : " ") + leg.id;
    return text;
  }
  static std::string Active() { return Idents(route.active_route_legs); }
  static std::string Modified() { return Idents(route.modified_route_legs); }

  static std::string Rows() {
    std::string text;
    for (const RouteSegment& row : route.route_segments) text += (text.empty() ? "" : ", ") + row.via + " " + row.to;
    return text;
  }
};

}  // namespace k40::deck
