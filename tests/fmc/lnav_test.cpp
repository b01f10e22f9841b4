#include <gtest/gtest.h>

#include <tuple>

#include "common/config.h"
#include "datalink/state.h"
#include "equator_route.h"
#include "point_aircraft.h"

namespace k40::deck {
namespace {

class LateralGuidance : public testing::Test {
 protected:
  void Depart(RouteLegs legs) {
    ActivateRoute(std::move(legs));
    plane.position = ActiveLeg(0).pos;
    lnav.lnav_engaged = true;
  }

  static void HoldAt(int leg) {
    HoldRecord hold{.fix = ActiveLeg(leg).id, .active_leg = leg, .leg_time = 1, .inbd_crs = 90};
    hold.pattern[0].pos = ActiveLeg(leg).pos;
    route.hold_list.push_back(hold);
    holding.hold_entered = true;
    holding.hold_speed = 240;
  }

  bool FlyToLeg(int leg) {
    return plane.FlyUntil([&] { return route.stpos == leg; }, 900);
  }

  bool FlyToSide(int side) {
    return plane.FlyUntil([&] { return holding.hold_leg == side; }, 600);
  }

  PointAircraft plane;
};

TEST_F(LateralGuidance, SequencesEveryLegOnTrackAndEndsAtTheLast) {
  Depart({Waypoint("ORIG", 0), WithSpeed(Waypoint("A", 20), 240), DiscontinuityLeg(), Waypoint("B", 40, 20),
          Waypoint("C", 20, 40), Waypoint("DEST", 0, 40)});
  reminders.crew_reminders[kWaypointReminderSlot].armed = true;
  reminders.crew_reminders[kWaypointReminderSlot].waypoint = "B";
  plane.tokens[Token::UtcHour] = 9;
  plane.tokens[Token::UtcMinute] = 5;

  for (const auto& [leg, passed] : {std::pair{3, "A"}, {4, "B"}, {5, "C"}}) {
    ASSERT_TRUE(FlyToLeg(leg)) << passed;
    EXPECT_EQ(lnav.passed_waypoint.ident, passed);
    EXPECT_EQ(lnav.segment.from_id, passed);
    EXPECT_EQ(reminders.crew_reminders[kWaypointReminderSlot].waypoint_reached, leg > 3);
    ASSERT_TRUE(plane.FlyUntil([] { return lnav.dist_to_active_wpt < 8; }, 600));
    EXPECT_LT(lnav.cross_track_error, 0.1) << passed;
  }
  EXPECT_EQ(ActiveLeg(1).restr_code, Restriction::None);
  EXPECT_EQ(ActiveLeg(1).actual_time, "09:05");
  EXPECT_TRUE(plane.FlyUntil([] { return !lnav.lnav_engaged; }, 300));
  EXPECT_EQ(route.stpos, 5);
  EXPECT_TRUE(plane.Sent(KeyEvent::DialHeading).empty());
}

TEST_F(LateralGuidance, InterceptsFromAfarTenDegreesInsideTheBearingAndDrivesTheBugIfAsked) {
  config.LnavDefAp = true;
  Depart({Waypoint("ORIG", 0), Waypoint("DEST", 40)});
  plane.position = At(10, 10);
  plane.Wait(2);
  EXPECT_NEAR(lnav.fms_heading, 108.43 + 10, 0.05);
  EXPECT_EQ(plane.Sent(KeyEvent::DialHeading), std::vector{118});
}

// Twenty metres left of the runway's track, rolling slowly or stopped: the aim point is a hundredth of a mile ahead per
// knot, so at a walking pace it lies almost abeam and the heading to it swings towards the track, until the intercept
// limit holds it ten degrees inside the bearing. The limit is tested in whole degrees, so the heading steps by some
// five degrees where the aim point's angle passes 16.
TEST_F(LateralGuidance, RollingSlowlyOffTheTrackAimsAcrossItWithinTheInterceptLimit) {
  Depart({Waypoint("ORIG", 0), Waypoint("DEST", 40)});
  plane.position = At(10, 0.0108);
  plane.heading = 90;
  plane.altitude = 0;
  const double limited = 100.02;  // ten degrees right of the bearing to DEST, 90 + atan(0.0108 / 30)
  // knots, and the heading by hand: 90 plus the aim point's angle, atan(0.0108 nm / (knots / 100))
  for (const auto& [knots, heading] :
       {std::pair{0.0, limited}, {3.5, limited}, {4.0, 105.11}, {5.0, 102.19}, {20.0, 93.09}, {140.0, 90.44}}) {
    plane.speed = knots;
    plane.Wait(1);
    EXPECT_NEAR(lnav.fms_heading, heading, 0.05) << knots << " kt";
  }
}

// Half a mile left of the track at 240 kt: the aim point is 2.4 NM ahead of abeam, and 1, 2 and 3 NM more at 4x, 8x
// and 16x, so the heading closes on the track the more gently the faster time runs. By hand: 40 NM of leg less the
// 30.004 to go, plus 2.4 and the lead; the heading 90 plus atan(0.5 / (2.4 + lead)).
TEST_F(LateralGuidance, AimsFartherAheadWhileTimeRunsFaster) {
  Depart({Waypoint("ORIG", 0), Waypoint("DEST", 40)});
  plane.position = At(10, 0.5);
  for (const auto& [rate, aim_nm, heading] : {std::tuple{0.25, 12.396, 101.77},
                                              {0.5, 12.396, 101.77},
                                              {1.0, 12.396, 101.77},
                                              {2.0, 12.396, 101.77},
                                              {4.0, 13.396, 98.37},
                                              {8.0, 14.396, 96.48},
                                              {16.0, 15.396, 95.29}}) {
    plane.tokens[Token::TimeScale] = rate * 256;
    plane.Wait(1);
    EXPECT_NEAR(DistanceNm(ActiveLeg(0).pos, lnav.lnav_aim), aim_nm, 0.002) << rate << "x";
    EXPECT_NEAR(lnav.fms_heading, heading, 0.02) << rate << "x";
    EXPECT_DOUBLE_EQ(lnav.lnav_tracking_dist, 2.4) << rate << "x";
  }
}

TEST_F(LateralGuidance, KeepsTheLegNearTheGroundOrFlyingAwayUnlessTheCrewAsks) {
  Depart({Waypoint("ORIG", 0), Waypoint("A", 20), Waypoint("B", 40), Waypoint("DEST", 60)});
  plane.position = At(19.9);
  plane.altitude = 300;
  plane.Wait(2);
  plane.altitude = 3000;
  plane.heading = 200;
  plane.Wait(2);
  EXPECT_EQ(route.stpos, 1);

  lnav.sequence_request = true;
  plane.Tick();
  EXPECT_EQ(route.stpos, 2);
  plane.Wait(2);
  EXPECT_EQ(route.stpos, 2);
}

// The missed approach begins over the runway's threshold: LNAV keeps the runway as its waypoint to the threshold, for
// a turn there would bank the aircraft a hundred feet above the ground.
TEST_F(LateralGuidance, TheRunwayStaysActiveUntilItsThresholdIsPassed) {
  RouteLeg runway = Waypoint("RW28L", 20);
  runway.appr_wpt_type = "MAP";
  runway.flyover = true;
  Depart({Waypoint("ORIG", 0), runway, InMissedApproach(Waypoint("(INTC)", 22, 3))});
  plane.position = At(18);
  plane.altitude = 110;
  plane.speed = 145;
  ASSERT_TRUE(plane.FlyUntil([] { return route.stpos == 2; }, 120));
  const double past_nm = (plane.position.lon - runway.pos.lon) * 60;
  EXPECT_GT(past_nm, 0);
  EXPECT_LT(past_nm, 0.05);
}

TEST_F(LateralGuidance, AVectorsLegHoldsItsHeadingPastItsEnd) {
  RouteLeg vectors = Waypoint(kVectorsId, 5);
  vectors.from_hdg = 100;
  Depart({Waypoint("ORIG", 0), vectors, Waypoint("DEST", 60)});
  EXPECT_FALSE(FlyToLeg(2));
  EXPECT_NEAR(plane.heading, 100, 0.01);
}

TEST_F(LateralGuidance, ARequiredTurnStartsTheLongWayRound) {
  RouteLeg turn = Waypoint("A", 10);
  turn.dep_turn = LegTurn::Left;
  Depart({Waypoint("ORIG", 0), turn, Waypoint("DEST", 10, -40)});
  plane.position = At(9.5);
  plane.Wait(2);
  ASSERT_EQ(route.stpos, 2);
  EXPECT_EQ(lnav.fms_heading, 0);
}

TEST_F(LateralGuidance, FliesAHoldUntilToldToLeaveAndThenFliesTheNextOne) {
  Depart({Waypoint("ORIG", 0), Waypoint("A", 15), Waypoint("B", 45), Waypoint("DEST", 80)});
  HoldAt(1);
  HoldAt(2);
  for (const int side : {1, 2, 3, 4, 1, 2, 3}) ASSERT_TRUE(FlyToSide(side)) << side;
  EXPECT_EQ(route.stpos, 1);
  EXPECT_LT(DistanceNm(route.hold_list[0].pattern[3].pos, At(15 - 4.8, -3.6)), 0.01);
  EXPECT_LT(DistanceNm(plane.position, At(16.2, -3.6)), 2.5);

  holding.hold_exit_state = HoldExit::ExitNow;
  plane.Wait(2);
  EXPECT_EQ(route.stpos, 2);
  EXPECT_EQ(lnav.segment.from_id, "A");
  EXPECT_EQ(HoldCount(), 1);
  EXPECT_FALSE(holding.InPattern());

  for (const int side : {1, 2, 3, 4}) ASSERT_TRUE(FlyToSide(side)) << side;
  EXPECT_EQ(route.stpos, 2);
  EXPECT_LT(DistanceNm(plane.position, At(45)), 8);
}

TEST_F(LateralGuidance, HoldsPassedWithoutLnavAreDropped) {
  Depart({Waypoint("ORIG", 0), Waypoint("A", 10), Waypoint("B", 20), Waypoint("C", 30), Waypoint("DEST", 80)});
  for (const int leg : {1, 2, 3}) HoldAt(leg);
  lnav.lnav_engaged = false;
  route.stpos = 3;
  plane.Tick();
  ASSERT_EQ(HoldCount(), 1);
  EXPECT_EQ(route.hold_list[0].fix, "C");
}

}  // namespace
}  // namespace k40::deck
