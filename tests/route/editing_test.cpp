/*
 * Edits a route as the crew would, by airways, waypoints, deletions and direct-to, and compares
 * the result as rows of the route page and as a list of legs. An edit changes the modified route,
 * which Execute makes the active one and EraseRouteModification throws away. Rows and legs are
 * numbered separately, since one airway row can cover several legs, and stpos is the number of the
 * leg being flown. The last tests cover the parsing of typed positions and places, which fills a
 * shared list of candidates.
 */
#include "route/walk.h"
#include "route_fixture.h"

namespace k40::deck {
namespace {

using RouteEditing = RouteTest;

TEST_F(RouteEditing, AnAirwayIsFlownFromTheJoinFixToTheExit) {
  EnterAirports();
  EnterWaypoint(1, "AAAAA");
  // No airway has this name, so the entry is refused before any join is looked for.
  EXPECT_FALSE(EnterVia(2, "J9"));
  EXPECT_FALSE(EnterVia(2, "J2")) << "it does not pass AAAAA";
  ASSERT_TRUE(EnterVia(2, "J1"));
  EXPECT_EQ(Rows(), "DIRECT AAAAA, J1 THEN");
  EXPECT_EQ(FindCandidateIndex("FARBB"), 0) << "that is another airway of the same name";
  EnterAirwayExit(2, "DDDDD");
  EXPECT_EQ(Rows(), "DIRECT AAAAA, J1 DDDDD");
  // A route that has never been executed is merely entered. It becomes active with the first
  // Execute.
  EXPECT_EQ(route.fms_fpln_active, RouteState::Entered);

  Execute();
  EXPECT_EQ(route.fms_fpln_active, RouteState::Active);
  // The single row for J1 has been expanded into every fix from the join to the exit.
  EXPECT_EQ(Active(), "ZZAA AAAAA BBBBB CCCCC DDDDD ZZBB");
  EXPECT_EQ(ActiveLeg(2).via_type, "AWY");
  for (const RouteStretch& stretch : WalkRoute(route.active_route_legs, ActiveLeg(0).pos, 1, 4)) {
    EXPECT_NEAR(stretch.distance_nm, 15, 0.01);
  }
}

TEST_F(RouteEditing, ASecondAirwayClosesTheFirstWhereTheyCross) {
  EnterAirports();
  EnterWaypoint(1, "AAAAA");
  ASSERT_TRUE(EnterVia(2, "J1"));
  // J3 does not meet J1, so there is no fix at which the open airway could end.
  EXPECT_FALSE(EnterVia(3, "J3"));
  EXPECT_EQ(Rows(), "DIRECT AAAAA, J1 THEN") << "a refused entry changes nothing";
  ASSERT_TRUE(EnterVia(3, "J2"));
  EnterAirwayExit(3, "EEEEE");  // against the file's order
  EXPECT_EQ(Modified(), "ZZAA AAAAA BBBBB CCCCC EEEEE ZZBB");
  EXPECT_EQ(Rows(), "DIRECT AAAAA, J1 CCCCC, J2 EEEEE");
}

TEST_F(RouteEditing, AnAirwayToAnExistingFixGoesBehindRowsOfManyLegs) {
  EnterAirports();
  EnterWaypoint(1, "AAAAA");
  ASSERT_TRUE(EnterVia(2, "J1"));
  EnterAirwayExit(2, "CCCCC");
  // Row 3 is not leg 3: the J1 row covers legs 2 and 3, so the new fix goes in as leg 4.
  EnterWaypoint(FindLegForSegment(3), "EEEEE");
  // EEEEE is already in the route, so naming the airway completes the row without a separate exit.
  ASSERT_TRUE(EnterVia(3, "J2"));
  EXPECT_EQ(Modified(), "ZZAA AAAAA BBBBB CCCCC EEEEE ZZBB");
  EXPECT_EQ(Rows(), "DIRECT AAAAA, J1 CCCCC, J2 EEEEE");
}

TEST_F(RouteEditing, DeleteOnViaKeepsTheFixAndOnToTakesTheSegment) {
  ActivateRoute();
  // Row 1 is direct already and row 3 does not exist. Neither call may open a modification, so the
  // route stays active.
  EXPECT_FALSE(DeleteSegmentVia(1));
  EXPECT_EQ(DeleteSegmentLegs(3), 0);
  EXPECT_EQ(route.fms_fpln_active, RouteState::Active);

  // The fixes between go with the airway, and its exit stays as a direct leg.
  EXPECT_TRUE(DeleteSegmentVia(2));
  EXPECT_EQ(Rows(), "DIRECT AAAAA, DIRECT DDDDD");
  EraseRouteModification();

  route.stpos = 3;
  // Three legs are removed, so the 2 returned is not their count but matches the number of the
  // first one. The leg being flown was among them, and stpos falls back to the leg that takes
  // their place.
  EXPECT_EQ(DeleteSegmentLegs(2), 2);
  Execute();
  EXPECT_EQ(Active(), "ZZAA AAAAA ZZBB");
  EXPECT_EQ(route.stpos, 2);
}

TEST_F(RouteEditing, DirectToTheActiveLineStartsAtTheAircraft) {
  ActivateRoute();
  route.stpos = 2;
  flight.plane_pos = {46.7, -122.1};
  InsertDirectTo(2, 3, Side::Capt);
  EXPECT_EQ(route.fms_fpln_active, RouteState::Modified);
  EXPECT_EQ(Modified(), "ZZAA CCCCC DDDDD ZZBB");
  EraseRouteModification();
  EXPECT_EQ(Modified(), "ZZAA AAAAA BBBBB CCCCC DDDDD ZZBB");
  EXPECT_EQ(route.stpos, 2);

  InsertDirectTo(2, 3, Side::Capt);
  InsertDirectTo(2, 3, Side::Capt);  // line 2 is no longer the active one
  Execute();
  EXPECT_EQ(Active(), "ZZAA CCCCC ZZBB");
  EXPECT_EQ(route.stpos, 1);
  EXPECT_EQ(lnav.segment.from_id, "DIRECT");
  EXPECT_EQ(lnav.segment.from, (LatLon{46.7, -122.1}));
  EXPECT_EQ(lnav.segment.to_id, "CCCCC");
}

TEST_F(RouteEditing, DiscontinuitiesOpenInMidRouteAndAreWalkedOver) {
  ActivateRoute();
  ReplaceLegWithDiscontinuity(2);
  EXPECT_EQ(Modified(), "ZZAA AAAAA DISCO CCCCC DDDDD ZZBB");
  // The gap is measured straight across, from AAAAA to CCCCC, and does not end the sum.
  EXPECT_NEAR(DistanceAlongRoute(route.modified_route_legs, ModifiedLeg(0).pos, 1, kNoLeg), 120, 0.01);
  // The leg after a discontinuity is replaced here, and two in a row merge into one.
  ReplaceLegWithDiscontinuity(3);
  EXPECT_EQ(Modified(), "ZZAA AAAAA DISCO DDDDD ZZBB");
  EnterWaypoint(2, "BBBBB");
  // Putting EEEEE in front opens a new gap before AAAAA, while BBBBB was placed ahead of the
  // existing one.
  EnterWaypoint(1, "EEEEE");
  EXPECT_EQ(Modified(), "ZZAA EEEEE DISCO AAAAA BBBBB DISCO DDDDD ZZBB");

  // Leg 5 is the second discontinuity, which cannot be flown to. Execute moves on to leg 6, and
  // the segment starts at the last real fix before the gap.
  route.stpos = 5;
  Execute();
  EXPECT_EQ(route.stpos, 6);
  EXPECT_EQ(lnav.segment.from_id, "BBBBB");
}

TEST_F(RouteEditing, PositionsAreReadInEveryLayout) {
  // In the short forms the letter gives both hemispheres: N is north and west, E north and east, S
  // south and east, W south and west. A letter in the middle adds 100 to the longitude, so 50N40
  // is 140 west. Whole minutes are dropped from the name, while positions with decimal minutes get
  // a numbered one.
  const struct {
    const char* entry;
    const char* name;
    LatLon pos;
  } cases[] = {
      {"N50W060", "N50W060", {50, -60}},
      {"50S060E", "50S060E", {-50, 60}},
      {"N4530W07330", "N45W073", {45.5, -73.5}},
      {"4530N07330W", "N45W073", {45.5, -73.5}},
      {"N04530W07330", "N45W073", {45.5, -73.5}},
      {"S3345.5E15112.0", "WPT01", {-33.758333, 151.2}},
      {"5050N", "5050N", {50, -50}},
      {"5050E", "5050E", {50, 50}},
      {"5050S", "5050S", {-50, 50}},
      {"50W40", "50W40", {-50, -140}},
      {"50N40", "50N40", {50, -140}},
      {"N4530.5W07330.5X", "WPT01", {45.508333, -73.508333}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    ASSERT_EQ(ParseWaypointEntry(c.entry), WaypointParse::Found);
    EXPECT_EQ(WaypointCandidate(1).ident, c.name);
    EXPECT_NEAR(WaypointCandidate(1).pos.lat, c.pos.lat, 1e-6);
    EXPECT_NEAR(WaypointCandidate(1).pos.lon, c.pos.lon, 1e-6);
  }

  EnterAirports();
  EnterWaypoint(1, "S3345.5E15112.0");
  // The first position now occupies WPT01 in the route, so this one gets the next number.
  EnterWaypoint(2, "S3346.5E15112.0");
  EXPECT_EQ(Modified(), "ZZAA WPT01 WPT02 ZZBB");
}

TEST_F(RouteEditing, BadEntriesLeaveNoCandidate) {
  // These have the shape of a position but lie out of range: 90 degrees 30 minutes is beyond the
  // pole, and 50N90 would be 190 west.
  for (const char* entry : {"N91W060", "N50W181", "N9030W07330", "9550N", "50N90"}) {
    EXPECT_EQ(ParseWaypointEntry(entry), WaypointParse::Invalid) << entry;
    EXPECT_EQ(WaypointCandidateCount(), 0);
  }
  // These are not read as positions at all, so they are reported as unknown names. Either way no
  // candidate may be left from an earlier entry.
  for (const char* entry : {"", "abc", "AB090/5", "ABC090/-5", "A/CDEFGHI", "ABCDEFGH090/1X", "ABC270/XYZ090"}) {
    EXPECT_EQ(ParseWaypointEntry(entry), WaypointParse::NotInDatabase) << entry;
    EXPECT_EQ(WaypointCandidateCount(), 0);
  }
}

TEST_F(RouteEditing, PlacesAreOfferedNearestFirstAndWithTheirBearings) {
  ParseWaypointEntry("TWICE090/12.8");
  ASSERT_EQ(WaypointCandidateCount(), 3);
  EXPECT_EQ(WaypointCandidate(1).name, "NEAR");
  EXPECT_EQ(WaypointCandidate(2).name, "MIDDLE");
  EXPECT_EQ(waypoint_entry.place_bearing, 90);
  // The distance loses its fraction, 12.8 becoming 12.
  EXPECT_EQ(waypoint_entry.place_distance, 12);

  // Two bearings are crossed: going 1 degree north on 010 from ABC leads 0.176 degrees east, where
  // the line west from XYZ is met.
  ASSERT_EQ(ParseWaypointEntry("ABC010/XYZ270"), WaypointParse::Found);
  EXPECT_EQ(WaypointCandidate(1).ident, "ABC");
  EXPECT_NEAR(WaypointCandidate(1).pos.lat, 1, 0.001);
  EXPECT_NEAR(WaypointCandidate(1).pos.lon, 0.176, 0.001);  // tan 10 degrees
  // No distance was typed this time, so the 12 from the previous entry must be gone.
  EXPECT_EQ(waypoint_entry.place_distance, 0);
  EXPECT_EQ(waypoint_entry.second_place_bearing, 270);
}

}  // namespace
}  // namespace k40::deck
