/*
 * Checks the geometry that guidance and predictions rest on: when to change to the next waypoint,
 * whether one is passed, the cross-track error, and the distances along the route. Each test
 * activates a small route, places the aircraft, calls one computation and reads the result from
 * shared state such as lnav or progress. The position must be set after the route is activated and
 * before the call, since the results are not refreshed on their own.
 */
#include <gtest/gtest.h>

#include "equator_route.h"
#include "fmc/distances.h"
#include "fmc/lnav/turns.h"
#include "navdata/geodesy.h"

namespace k40::deck {
namespace {

TEST(TurnAnticipation, GoesBySpeedAndAngleAndLooksPastADiscontinuity) {
  ActivateRoute({Waypoint("ORIG", 0), Waypoint("A", 20), DiscontinuityLeg(), Waypoint("B", 20, -30)});
  flight.ground_speed = 250;
  AnticipateTurn();
  // With 20 NM still to go no turn is worked out yet, and -1 says so.
  EXPECT_EQ(lnav.next_wpt_angle, -1);

  MoveTo(10);
  lnav.active_leg_course = 89.9;
  AnticipateTurn();
  // South from A is course 180, so the turn is 90.1 degrees, kept as 90. The next course is taken
  // to B, across the discontinuity.
  EXPECT_EQ(lnav.next_wpt_angle, 90);
  EXPECT_NEAR(lnav.turn_radius, 1.551, 0.001);
  EXPECT_NEAR(lnav.wpt_change_dist, 2.105, 0.001);

  route.active_route_legs[1].flyover = true;
  flight.ground_speed = 360;
  AnticipateTurn();
  // A flyover waypoint gets no lead for its turn: the distance no longer depends on the angle,
  // which is marked -2.
  EXPECT_NEAR(lnav.wpt_change_dist, 0.8, 1e-9);
  EXPECT_EQ(lnav.next_wpt_angle, -2);
}

// Turning from 090 to about 297 is 153 degrees, and a plain tangent lead would be over four times
// the turn radius. The distance is held to 6 NM, while A is still 12 NM ahead.
TEST(TurnAnticipation, AReversalWaitsUntilTheWaypointIsNear) {
  ActivateRoute({Waypoint("ORIG", 0), Waypoint("A", 20), Waypoint("B", 0, 10)});
  flight.ground_speed = 450;
  MoveTo(8);
  AnticipateTurn();
  EXPECT_NEAR(lnav.wpt_change_dist, 6, 0.001);
}

TEST(ActiveLegGeometry, AWaypointIsPassedOnlyWhileHeadingAlongTheLeg) {
  ActivateRoute({Waypoint("ORIG", 0), Waypoint("A", 20), Waypoint("B", 40)});
  const struct {
    double east, north, heading;
    // Being beyond the waypoint is not enough: 30 degrees off the leg's course still counts as
    // passing, 110 degrees off does not.
    bool passed;
  } cases[] = {{15, 0.1, 90, false}, {21, 0.1, 90, true}, {21, -3, 120, true}, {21, 0.1, 200, false}};
  for (const auto& [east, north, heading, passed] : cases) {
    MoveTo(east, north);
    flight.plane_hdg = heading;
    EXPECT_EQ(ActiveWaypointPassed(), passed) << east << ", " << north << " heading " << heading;
  }
}

TEST(ActiveLegGeometry, CrossTrackKeepsItsSideHalfwayAlongAnOceanLeg) {
  ComputeActiveLegGeometry();
  EXPECT_EQ(lnav.cross_track_error, kNoCrossTrack);

  RouteLegs legs = {Waypoint("50N", 0), Waypoint("50S", 0)};
  legs[0].pos = {50, -40};
  legs[1].pos = {50, -30};
  ActivateRoute(legs);
  // The great circle between these points bows about 6 NM north of the 50th parallel at its
  // middle. An aircraft 2 NM south of the track is therefore still north of the parallel, and
  // measuring against that would give the wrong side.
  const LatLon halfway = PointFromCourseDistance(legs[0].pos, lnav.active_leg_course, lnav.active_leg_length / 2);
  for (const auto& [course, side] : {std::pair{0, Side::Left}, {180, Side::Right}}) {
    flight.plane_pos = PointFromCourseDistance(halfway, course, 2);
    ComputeActiveLegGeometry();
    EXPECT_NEAR(lnav.cross_track_error, 2, 0.01);
    EXPECT_EQ(lnav.cross_track_side, side);
  }
}

TEST(RouteDistances, PassOverDiscontinuitiesAndTheMissedApproach) {
  const RouteLeg missed = InMissedApproach(Waypoint("MISS", 300, 50));
  ActivateRoute({Waypoint("ORIG", 0), Waypoint("A", 50), DiscontinuityLeg(), WithSpeed(Waypoint("B", 150), 280), missed,
                 Waypoint("DEST", 250)});
  predictions.toc_pos = At(30);
  predictions.step_pos = At(90);
  predictions.tod_pos = At(200);
  ComputeDistancesAlongRoute();
  EXPECT_NEAR(progress.dist_to_toc, 30, 0.01);
  EXPECT_NEAR(progress.dist_to_step, 90, 0.01);
  EXPECT_NEAR(progress.dist_to_tod, 200, 0.01);
  EXPECT_NEAR(progress.dist_to_dest, 250, 0.01);
  EXPECT_NEAR(progress.next_speed_leg_dist, 150, 0.01);
  EXPECT_EQ(progress.next_speed_leg, 3);
  EXPECT_FALSE(progress.step_climb_passed);

  predictions.clb_burn_per_nm = 60;
  predictions.crz_burn_per_nm = 20;
  predictions.des_burn_per_nm = 10;
  perf.cost_index_fuel_factor = 0.1;
  // Climb 30 NM at 60, cruise 170 at 20 and descent 50 at 10 make 5700 lb, and the cost index
  // factor raises that to 6270.
  EXPECT_NEAR(PredictFuelAtDestination(20000), 20000 - 1.1 * (1800 + 3400 + 500), 1);
}

// The tops and the destination leave the missed approach out, the next speed constraint is looked for through it, and
// the step point no further than it.
TEST(RouteDistances, OnlyTheSpeedConstraintIsLookedForThroughTheMissedApproach) {
  const RouteLeg missed = InMissedApproach(Waypoint("MISS", 300, 50));
  ActivateRoute(
      {Waypoint("ORIG", 0), Waypoint("A", 50), Waypoint("B", 150), missed, WithSpeed(Waypoint("DEST", 250), 160)});
  predictions.toc_pos = At(30);
  predictions.tod_pos = At(200);
  predictions.step_pos = At(240);
  ComputeDistancesAlongRoute();
  EXPECT_NEAR(progress.dist_to_tod, 200, 0.01);
  EXPECT_NEAR(progress.dist_to_dest, 250, 0.01);
  EXPECT_EQ(progress.next_speed_leg, 4);
  // Through the missed approach the way is about 150 + 158.1 + 70.7 = 378.8 NM, although the
  // destination counts as 250.
  EXPECT_NEAR(progress.next_speed_leg_dist, 150 + DistanceNm(At(150), missed.pos) + DistanceNm(missed.pos, At(250)),
              1e-6);
  EXPECT_NEAR(progress.dist_to_step, 150, 0.01);
  EXPECT_FALSE(progress.step_climb_passed);
}

TEST(RouteDistances, FindBothTopsOnOneLegAndNoticeTheStepPoint) {
  ActivateRoute({Waypoint("ORIG", 0), Waypoint("DEST", 600)});
  predictions.toc_pos = At(100);
  predictions.step_pos = At(250);
  predictions.tod_pos = At(480);
  ComputeDistancesAlongRoute();
  EXPECT_NEAR(progress.dist_to_tod, 480, 0.01);

  vnav.toc = true;
  // The step point is 1.4 NM ahead, near enough to count as passed, but a pass made for a changed
  // route must leave the flag alone.
  MoveTo(248.6);
  ComputeDistancesAlongRoute(DistanceMode::RouteChanged);
  EXPECT_FALSE(progress.step_climb_passed);
  ComputeDistancesAlongRoute();
  EXPECT_TRUE(progress.step_climb_passed);
}

}  // namespace
}  // namespace k40::deck
