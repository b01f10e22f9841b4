#include <gtest/gtest.h>

#include "cdu/performance_state.h"
#include "cdu/state.h"
#include "common/config.h"
#include "common/messages.h"
#include "controls/state/autoflight.h"
#include "equator_route.h"
#include "fmc/distances.h"
#include "fmc/vnav/crossing_point.h"
#include "fmc/vnav/guidance.h"
#include "fmc/vnav/phases.h"
#include "navdata/geodesy.h"

namespace k40::deck {
namespace {

// A 300 NM flight at FL350 with the top of climb at 100 NM and the top of descent at 200 NM.
class VerticalGuidance : public testing::Test {
 protected:
  void Plan(RouteLegs en_route) {
    RouteLeg destination = Waypoint("DEST", 300);
    destination.alt = kUnset;
    destination.alt_restr = 400;
    en_route.insert(en_route.begin(), Waypoint("ORIG", 0));
    en_route.push_back(destination);
    ActivateRoute(en_route);
    speeds = {310, 0.82, 300, 0.85, 290, 0.80};
    perf.cruise_alt = perf.init_cruise_alt = 35000;
    predictions.toc_pos = At(100);
    predictions.tod_pos = At(200);
    vnav.vnav_engaged = true;
    flight.ground_speed = 300;
    // The climb that puts the top at 100 NM: 2450 ft/min at 420 kt is 350 ft a mile.
    config.RocTest = false;
    predictions.default_climb_rate = 2450;
    predictions.climb_tas_estimate = 420;
    ComputeDistancesAlongRoute();
  }

  static void GuideAt(double east_nm, double altitude) {
    MoveTo(east_nm);
    flight.plane_alt = altitude;
    KeepTopOfClimbAhead();
    ComputeDistancesAlongRoute();
    UpdateVerticalGuidance();
  }

  static double Target() {
    return vnav.vnav_spd_mode == VnavSpeedMode::Mach ? vnav.vnav_target_mach : vnav.vnav_target_speed;
  }
};

TEST_F(VerticalGuidance, SpeedTargetFollowsTheWholeProfile) {
  Plan({Waypoint("FINAL", 290)});
  GuideAt(10, 5000);
  EXPECT_EQ(Target(), 250);
  GuideAt(20, 10100);
  EXPECT_EQ(Target(), 310);
  flight.plane_mach = 0.82;
  GuideAt(70, 30000);
  EXPECT_EQ(Target(), 0.82);

  GuideAt(100, 34960);
  EXPECT_EQ(Target(), 0.85);
  EXPECT_EQ(cdus[Side::Fo].fms_vnav_page, kVnavCruisePage);
  vnav_entries.cruise_ias_entered = true;
  vnav.vnav_speed_target_set = false;
  GuideAt(120, 35000);
  EXPECT_EQ(Target(), 300);
  vnav_entries.cruise_ias_entered = false;
  GuideAt(130, 35000);

  GuideAt(199, 35000);
  EXPECT_EQ(Target(), 0.80);
  EXPECT_EQ(vnav.cross_at_elev, 400);
  EXPECT_EQ(cdus[Side::Capt].fms_vnav_page, kVnavDescentPage);
  flight.indicated_airspeed = 290;
  flight.vert_spd = -2000;
  GuideAt(220, 28400);
  EXPECT_EQ(Target(), 290);
  EXPECT_NEAR(vnav.vnav_required_vs, 28000 / 16.0, 1);
  flight.indicated_airspeed = 245;
  GuideAt(270, 12000);
  EXPECT_EQ(Target(), 240);
  EXPECT_TRUE(vnav.tod);
}

// The top of climb stays where the climb from the present altitude would reach the level: a slower climb than
// planned moves it on, a quicker one brings it nearer, and it never comes back towards the aircraft's way. It is passed
// once, at the level.
TEST_F(VerticalGuidance, TheTopOfClimbComesNearerHoweverTheClimbGoesAndIsPassedOnceAtTheLevel) {
  Plan({WithAltitude(Waypoint("A", 150), AltitudeRule::AtOrBelow, 36000), Waypoint("FINAL", 290)});
  vnav.cross_at_elev = 34000;
  const struct {
    double east_nm, altitude, to_top_nm;
  } steps[] = {
      {90, 31500, 10},             // as planned
      {95, 32500, 2500 / 350.0},   // slower: the top moves on
      {100, 32500, 2500 / 350.0},  // level: it keeps its distance
      {101, 34300, 2},             // quicker: it comes nearer
      {101.5, 34200, 2},           // a moment's sink does not bring it back
      {149.9, 34300, 2},           // a slow climb towards it
      {155, 34500, 500 / 350.0},   // on the next leg
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.east_nm);
    if (step.east_nm > 150) route.stpos = 2;
    GuideAt(step.east_nm, step.altitude);
    EXPECT_FALSE(vnav.toc);
    EXPECT_NEAR(progress.dist_to_toc, step.to_top_nm, 0.01);
    EXPECT_NEAR(DistanceNm(At(step.east_nm), predictions.toc_pos), step.to_top_nm, 0.01);
    EXPECT_GT(predictions.toc_pos.lon, At(step.east_nm).lon) << "ahead";
    EXPECT_EQ(vnav.cross_at_elev, 34000) << "the crossing altitude is the crossing point's own";
  }
  GuideAt(157, 34960);
  EXPECT_TRUE(vnav.toc);
  const LatLon passed = predictions.toc_pos;
  GuideAt(160, 34900);
  EXPECT_TRUE(vnav.toc);
  EXPECT_EQ(predictions.toc_pos, passed);
}

// Held level a little below the cruise altitude, as an altitude hold may settle, the aircraft cruises; level farther
// below, or still climbing, it does not.
TEST_F(VerticalGuidance, TheTopOfClimbIsPassedOnceHeldLevelNearTheCruiseAltitude) {
  const struct {
    double altitude, vertical_speed;
    bool cruising;
  } cases[] = {
      {34900, 0, true},     // 100 ft below, level
      {34880, -60, true},   // and sinking a little
      {34900, 600, false},  // still climbing onto the level
      {34800, 0, false},    // held below it
  };
  for (const auto& at : cases) {
    SCOPED_TRACE(at.altitude);
    Plan({Waypoint("FINAL", 290)});
    vnav.toc = false;
    cdus[Side::Capt].fms_vnav_page = kVnavClimbPage;
    flight.vert_spd = at.vertical_speed;
    GuideAt(99.8, at.altitude);
    EXPECT_EQ(vnav.toc, at.cruising);
    EXPECT_EQ(cdus[Side::Capt].fms_vnav_page == kVnavCruisePage, at.cruising);
  }
}

TEST_F(VerticalGuidance, ClimbFliesTheLowestOfConstraintAndRestrictions) {
  const struct {
    double constraint, heavy_speed, lower_restriction_alt, altitude, target;
  } cases[] = {{220, 0, 0, 5000, 220},
               {280, 0, 0, 5000, 250},
               {280, 257, 0, 5000, 257},
               {280, 0, 6000, 5000, 210},
               {280, 0, 6000, 12000, 280}};
  config.ClbSpdRest = 210;
  for (const auto& c : cases) {
    Plan({WithSpeed(Waypoint("A", 20), c.constraint)});
    speed_cues.weight_speed_floor = c.heavy_speed;
    config.ClbAltRest = c.lower_restriction_alt;
    GuideAt(10, c.altitude);
    EXPECT_EQ(Target(), c.target);
  }
}

TEST_F(VerticalGuidance, DescentSlowsForAConstraintAndStaysSlow) {
  Plan({WithSpeed(WithAltitude(Waypoint("A", 250), AltitudeRule::At, 15000), 260), Waypoint("B", 270)});
  route.bod_pos = 1;
  config.FmcDispDragReqMsg = false;
  GuideAt(199, 35000);
  flight.indicated_airspeed = 290;
  GuideAt(230, 21000);
  EXPECT_EQ(Target(), 290);
  GuideAt(240, 18000);
  EXPECT_EQ(Target(), 260);
  EXPECT_EQ(speeds.descent_ias, 260);
}

TEST_F(VerticalGuidance, CrossingPointIsTheNextCeilingInTheClimbAndTheLastOfEqualFloorsInTheDescent) {
  Plan({Waypoint("A", 10), WithAltitude(Waypoint("B", 20), AltitudeRule::AtOrBelow, 8000),
        WithAltitude(Waypoint("C", 240), AltitudeRule::AtOrAbove, 11000),
        WithAltitude(Waypoint("D", 250), AltitudeRule::AtOrAbove, 11000),
        WithAltitude(Waypoint("E", 260), AltitudeRule::At, 9000)});
  FindNextCrossingPoint();
  EXPECT_EQ(route.bod_pos, 2);
  EXPECT_EQ(vnav.cross_at_elev, 8000);

  vnav.toc = vnav.tod = true;
  route.stpos = 2;
  FindNextCrossingPoint();
  EXPECT_EQ(route.bod_pos, 4);
  EXPECT_EQ(vnav.cross_at_elev, 11000);
  EXPECT_NEAR(vnav.dist_from_tod_to_bod, 230, 0.01);
}

TEST_F(VerticalGuidance, ResetMcpAltIsPostedOnceBeforeTheTopOfDescent) {
  Plan({Waypoint("FINAL", 290)});
  host_ap.apalt = 35000;
  GuideAt(100, 35000);
  GuideAt(195, 35000);
  EXPECT_FALSE(AnyFmcMessage());
  GuideAt(195.6, 35000);
  GuideAt(203, 35000);
  EXPECT_TRUE(FindFmcMessage("RESET MCP ALT"));
  for (const Side side : kSides) EXPECT_EQ(message_queues.fms_messages[side].size(), 1U);
  EXPECT_TRUE(vnav.tod) << "the top of descent lies 3 NM behind";
}

TEST_F(VerticalGuidance, StandingStillOnTheCrossingPointGivesNumbers) {
  Plan({Waypoint("A", 200)});
  route.bod_pos = 1;
  flight.ground_speed = 0;
  GuideAt(200, 35000);
  ASSERT_TRUE(vnav.tod);
  EXPECT_EQ(vnav.desc_grad_alt, 20000);
  EXPECT_EQ(vnav.vnav_required_vs, 0);
  EXPECT_EQ(vnav.descent_distance_needed, kNeverReachedNm);
}

}  // namespace
}  // namespace k40::deck
