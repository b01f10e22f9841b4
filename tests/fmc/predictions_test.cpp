/*
 * Checks the altitudes, speeds, tops, burns and step point predicted for routes laid along the
 * equator, where a minute of longitude is a mile and the expected figures can be worked by hand.
 * The fixture sets performance and weights, Predict clears what a test's legs should not bring
 * along, activates them and computes, and the tests read the results from shared state such as
 * predictions, perf and the active legs. That state is global, so a test that changes its inputs
 * must compute again before it reads. The later tests also fly the route or move the aircraft, and
 * compare the guidance with the prediction.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "common/config.h"
#include "common/messages.h"
#include "equator_route.h"
#include "fmc/distances.h"
#include "fmc/predictions/route_predictions.h"
#include "fmc/predictions/step_climb.h"
#include "fmc/predictions/top_points.h"
#include "point_aircraft.h"

namespace k40::deck {
namespace {

using testing::ElementsAre;

// At FL300 with a fixed rate, 3000 ft/min at 367.5 kt gain 489.8 ft a mile, and 1400 ft/min at 343 kt lose 244.9.
class RoutePredictions : public testing::Test {
 protected:
  RoutePredictions() {
    config.RocTest = false;
    predictions.default_climb_rate = 3000;
    speeds = {300, 0.80, 310, 0.84, 280, 0.78};
    perf.cruise_alt = perf.init_cruise_alt = 30000;
    flight.gross_weight = flight.zero_fuel_weight = 400000;
  }

  // Takes the legs by value, so a caller can change its own list and predict again. Altitudes and
  // unrestricted speeds are unset first, so that what is read afterwards comes from the
  // computation; both airports are then put at zero feet. The list must not be empty.
  static void Predict(RouteLegs legs) {
    for (RouteLeg& leg : legs) {
      leg.alt = kUnset;
      if (!leg.HasSpeedRestriction()) leg.ias_restr = kUnset;
    }
    for (RouteLeg* airport : {&legs.front(), &legs.back()}) airport->alt = airport->alt_restr = 0;
    ActivateRoute(legs);
    ComputeRoutePredictions();
  }

  // Of the legs between the airports.
  static std::vector<double> Each(double RouteLeg::*field) {
    std::vector<double> values;
    for (int i = 1; i < FpCnt(); ++i) values.push_back(ActiveLeg(i).*field);
    return values;
  }

  // Only good near the equator, where a degree of longitude is 60 NM; farther north it would read
  // too long.
  static double EastOf(LatLon point) { return (point.lon - At(0).lon) * 60; }

  PointAircraft plane;
};

// Altitudes build leg by leg and are cut down to tens: 10 NM of climb give 4898, kept as 4890, and
// the next 30 add 14694 to make 19584, kept as 19580. The descent does the same backwards from the
// destination. A discontinuity has no altitude or speed of its own, but the miles across it count.
TEST_F(RoutePredictions, ClimbCruiseAndDescendAcrossDiscontinuities) {
  Predict({Waypoint("ORIG", 0), Waypoint("A", 10), Waypoint("B", 40), DiscontinuityLeg(), Waypoint("C", 150),
           Waypoint("D", 320), DiscontinuityLeg(), Waypoint("E", 380), Waypoint("DEST", 400)});
  EXPECT_THAT(Each(&RouteLeg::alt), ElementsAre(4890, 19580, kUnset, 30000, 19580, kUnset, 4890));
  EXPECT_THAT(Each(&RouteLeg::ias_restr), ElementsAre(250, 300, kUnset, 310, 280, kUnset, 240));
  EXPECT_NEAR(EastOf(predictions.toc_pos), 61.3, 0.1);
  EXPECT_NEAR(EastOf(predictions.tod_pos), 400 - 122.5, 0.1);
  EXPECT_NEAR(ComputeTodToDestination(), 122.5, 0.1);
  // The top at 61.3 falls between B at 40 and C at 150, so the leg to C, index 4 with the
  // discontinuity counted, holds it.
  EXPECT_EQ(FindTocLegIndex(), 4);
  EXPECT_FALSE(AnyFmcMessage());

  // Each burn is a fuel flow over a ground speed: here the mean climb flow of 29000, times 0.9,
  // over 367.5 kt is about 71 lb a mile.
  EXPECT_NEAR(predictions.clb_burn_per_nm, 0.9 * (32500 + 32500 + 22000) / 3 / 367.5, 0.01);
  EXPECT_NEAR(predictions.crz_burn_per_nm, 1.1 * 11200 / 449.5, 0.01);
  EXPECT_NEAR(predictions.des_burn_per_nm, (4000 + 8000) / 2 / 343.0, 0.01);
}

// Unconstrained, A at 15 NM would be at about 7340 ft, so the limit at B must reach back to it.
// The climb resumes at B, and the remaining 25000 ft take 51 NM.
TEST_F(RoutePredictions, AClimbConstraintHoldsTheLegsBeforeItAndDelaysTheTop) {
  Predict({Waypoint("ORIG", 0), Waypoint("A", 15),
           WithSpeed(WithAltitude(Waypoint("B", 20), AltitudeRule::AtOrBelow, 5000), 220), Waypoint("C", 200),
           Waypoint("DEST", 400)});
  EXPECT_THAT(Each(&RouteLeg::alt), ElementsAre(5000, 5000, 30000));
  EXPECT_THAT(Each(&RouteLeg::ias_restr), ElementsAre(220, 220, 310));
  EXPECT_EQ(vnav.cross_at_elev, 5000);
  EXPECT_NEAR(EastOf(predictions.toc_pos), 20 + 51.0, 0.1);
}

// Worked back from the runway: 60 NM before FAF the path would be at 17690, so the window's upper
// limit of 14000 holds it. ABOVE and SLOW then add 2449 ft each for 10 NM, and the top lies 16000
// / 244.9 = 65.3 NM before the window. The missed approach leg keeps the runway's altitude.
TEST_F(RoutePredictions, TheDescentKeepsToWindowsAndNeverRaisesASpeedConstraint) {
  RouteLeg window = WithAltitude(Waypoint("WINDO", 330), AltitudeRule::Window, 0);
  // The window's floor is alt_above and its ceiling alt_below.
  window.alt_above = 12000;
  window.alt_below = 14000;
  RouteLeg runway = WithAltitude(Waypoint("RW09", 400), AltitudeRule::At, 50);
  runway.appr_wpt_type = "MAP";
  const RouteLeg missed = InMissedApproach(Waypoint("MISS", 410));
  Predict({Waypoint("ORIG", 0), WithSpeed(Waypoint("CRZ", 200), 290), WithSpeed(Waypoint("SLOW", 310), 260),
           WithAltitude(Waypoint("ABOVE", 320), AltitudeRule::AtOrAbove, 9000), window,
           WithAltitude(Waypoint("FAF", 390), AltitudeRule::At, 3000), runway, missed, Waypoint("DEST", 400)});
  EXPECT_THAT(Each(&RouteLeg::alt), ElementsAre(30000, 18880, 16440, 14000, 3000, 50, 50));
  EXPECT_EQ(ActiveLeg(1).ias_restr, 290);
  EXPECT_EQ(ActiveLeg(2).ias_restr, 260);
  // ABOVE has no constraint of its own, yet it keeps the 260 of SLOW before it instead of going
  // back up to the descent speed of 280.
  EXPECT_EQ(ActiveLeg(3).ias_restr, 260);
  EXPECT_NEAR(EastOf(predictions.tod_pos), 330 - 65.3, 0.2);
}

TEST_F(RoutePredictions, ARouteTooShortForItsLevelIsReported) {
  // Climb and descent need 61.3 + 122.5 = 183.8 NM, and the route has 150.
  Predict({Waypoint("ORIG", 0), Waypoint("A", 80), Waypoint("DEST", 150)});
  EXPECT_TRUE(FindFmcMessage("UNABLE CRZ ALT"));
}

TEST_F(RoutePredictions, NoSpeedAndNoDistanceGiveNumbers) {
  speeds = {};
  config.DescFpa = predictions.default_climb_rate = 0;
  // A cruise altitude of zero asks for an automatic level, so both the entered and the chosen
  // level are tried.
  for (const int cruise_alt : {30000, 0}) {
    perf.cruise_alt = cruise_alt;
    perf.fms_step_to_alt = 34000;
    Predict({Waypoint("ORIG", 0), Waypoint("A", 0), Waypoint("DEST", 0)});
    ComputeStepClimbPoint();
    const Predictions& p = predictions;
    // One infinity or NaN makes the whole sum non-finite, so a single check covers all the terms.
    EXPECT_TRUE(std::isfinite(p.toc_pos.lon + p.tod_pos.lon + p.step_pos.lon + p.route_avg_fuel_flow +
                              p.route_avg_ground_speed + p.clb_burn_per_nm + p.crz_burn_per_nm + p.des_burn_per_nm +
                              ActiveLeg(1).alt + speeds.climb_mach));
    EXPECT_GT(perf.cruise_alt, 0);
  }
}

// Eastbound flights get odd thousands and westbound ones even, but above 41000 the westbound
// levels are odd too, hence 43000. More weight lowers the level, and so does a route too short to
// climb far. The last check reads the level left by the 100 NM call.
TEST_F(RoutePredictions, TheAutomaticLevelSuitsDirectionWeightAndLength) {
  const auto level = [](double east_nm, double gross_weight) {
    perf.cruise_alt = 0;
    flight.gross_weight = gross_weight;
    flight.zero_fuel_weight = 280000;
    Predict({Waypoint("ORIG", 0), DiscontinuityLeg(), Waypoint("DEST", east_nm)});
    return perf.cruise_alt;
  };
  EXPECT_EQ(level(880, 320000), 41000);
  EXPECT_EQ(level(-880, 320000), 43000);
  EXPECT_EQ(level(880, 500000), 37000);
  EXPECT_EQ(level(-880, 500000), 36000);
  EXPECT_LT(level(100, 320000), 15000);
  EXPECT_EQ(perf.cruise_alt % 2000, 1000);
}

TEST_F(RoutePredictions, TheStepComesWhenLightEnoughOrAtItsWaypoint) {
  const auto step_east = [](RouteLegs legs) {
    Predict(std::move(legs));
    ComputeStepClimbPoint();
    return EastOf(predictions.step_pos);
  };
  flight.gross_weight = 500000;
  perf.cruise_alt = perf.init_cruise_alt = 35000;
  perf.fms_step_to_alt = 39000;
  RouteLegs legs = {Waypoint("ORIG", 0), Waypoint("A", 200), DiscontinuityLeg(), Waypoint("B", 1500),
                    Waypoint("DEST", 2000)};
  // FL355 is the optimum at 478,000 lb; the climb takes 5,690 lb and 73.6 NM, the cruise 24.2 lb a mile.
  EXPECT_NEAR(step_east(legs), 73.6 + (22000 - 5690) / 24.2, 8);

  step_east({Waypoint("ORIG", 0), Waypoint("A", 200), Waypoint("DEST", 1050)});
  // A default position means no step, and the one found by the call before must not survive.
  EXPECT_EQ(predictions.step_pos, LatLon{}) << "too near the descent";

  // A step altitude on a waypoint takes precedence over the 39000 entered: the step sits at A
  // whatever the weight, and the entry itself becomes 37000.
  legs[1].step_alt = 37000;
  EXPECT_NEAR(step_east(legs), 200, 1e-6);
  EXPECT_EQ(perf.fms_step_to_alt, 37000);
  EXPECT_EQ(ActiveLeg(3).alt, 37000);
  EXPECT_EQ(ActiveLeg(FpCnt()).alt, 0);
}

// The legs' lengths and courses are kept from one pass to the next: a waypoint that moves must be measured again.
TEST_F(RoutePredictions, AWaypointMovedInPlaceIsMeasuredAgain) {
  Predict({Waypoint("ORIG", 0), Waypoint("A", 100), Waypoint("B", 200), Waypoint("DEST", 300)});
  ComputeDistancesAlongRoute();
  EXPECT_NEAR(progress.dist_to_dest, 300, 0.1);
  EXPECT_NEAR(predictions.toc_pos.lat, 0, 1e-9);

  // The position is written straight into both routes without activating them again, so only the
  // next pass can notice the move. Each leg beside A grows from 100 to 107.7 NM.
  route.active_route_legs[1].pos = route.modified_route_legs[1].pos = At(100, 40);
  ComputeRoutePredictions();
  ComputeDistancesAlongRoute();
  EXPECT_NEAR(progress.dist_to_dest, 2 * std::hypot(100, 40) + 100, 0.1);
  // The climb of about 61 NM ends on the first leg, which now runs 40 NM north over 100 NM east.
  const double north = predictions.toc_pos.lat * 60;
  EXPECT_GT(north, 10);
  EXPECT_NEAR(north / EastOf(predictions.toc_pos), 0.4, 0.01);
  EXPECT_NEAR(progress.dist_to_toc, std::hypot(north, EastOf(predictions.toc_pos)), 0.1);
}

TEST_F(RoutePredictions, AFlightPassesEachTopOnceWhereItWasPredicted) {
  config.RocTest = true;
  Predict({Waypoint("ORIG", 0), Waypoint("A", 30, 5), Waypoint("B", 130), DiscontinuityLeg(), Waypoint("C", 230, 10),
           Waypoint("D", 290), Waypoint("DEST", 300)});
  ComputeDistancesAlongRoute();
  const double climb_nm = progress.dist_to_toc;
  const double descent_nm = progress.dist_to_dest - progress.dist_to_tod;
  lnav.lnav_engaged = vnav.vnav_engaged = true;
  plane.position = At(0);
  plane.speed = 450;

  std::string passed;
  std::pair<bool, bool> tops;
  // Flies the altitude in proportion to the way covered: halfway to the top of climb it is 30000 *
  // 0.5 + 100 = 15100. The extra 100 ft bring the aircraft to the level just before the top. A top
  // noticed 2 NM or more from its prediction, or a flag that changes back, adds text that fails
  // the final comparison.
  const auto follow_profile = [&] {
    const double share = vnav.tod ? progress.dist_to_dest / descent_nm : 1 - progress.dist_to_toc / climb_nm;
    plane.altitude = vnav.toc && !vnav.tod ? 30000 : std::clamp(30000 * share + 100, 1000.0, 30000.0);
    if (vnav.toc != tops.first) passed += DistanceNm(plane.position, predictions.toc_pos) < 2 ? "T/C " : "? ";
    if (vnav.tod != tops.second) passed += DistanceNm(plane.position, predictions.tod_pos) < 2 ? "T/D " : "? ";
    tops = {vnav.toc, vnav.tod};
    return route.stpos == FpCnt();
  };
  ASSERT_TRUE(plane.FlyUntil(follow_profile, 3000));
  EXPECT_EQ(passed, "T/C T/D ");
}

// A direct-to from the aircraft leaves the route as the origin, then the fix: the legs flown and the legs cut off are
// gone, and here the fix lies past the top of descent, so that no waypoint is left at the cruise level.
TEST_F(RoutePredictions, ADirectToThatShortensTheWayLeavesMoreFuelAtTheDestination) {
  const auto fuel_at_destination = [](RouteLegs legs, int active_leg) {
    Predict(std::move(legs));
    route.stpos = active_leg;
    vnav.toc = true;
    // The aircraft is placed after the first prediction and everything is computed again, so that
    // the fuel is counted from mile 100 and not from the origin.
    MoveTo(100);
    flight.plane_alt = 30000;
    flight.ground_speed = 450;
    ComputeRoutePredictions();
    ComputeDistancesAlongRoute();
    return std::pair{progress.dist_to_dest, PredictFuelAtDestination(30000)};
  };
  const auto [long_way_nm, long_way_fuel] =
      fuel_at_destination({Waypoint("ORIG", 0), Waypoint("A", 40), Waypoint("B", 120), Waypoint("C", 200, 40),
                           Waypoint("D", 300), Waypoint("E", 340), Waypoint("DEST", 400)},
                          2);
  const auto [direct_nm, direct_fuel] =
      fuel_at_destination({Waypoint("ORIG", 0), Waypoint("D", 300), Waypoint("E", 340), Waypoint("DEST", 400)}, 1);
  ASSERT_NEAR(direct_nm, 300, 0.1);
  // The long way is 20 + 89.4 + 107.7 + 100 = 317.1 NM, against 300 direct.
  ASSERT_GT(long_way_nm, direct_nm + 15);
  // The miles saved are all at the cruise level, and the rest of the way is flown as before.
  const double saved_lb = (long_way_nm - direct_nm) * predictions.crz_burn_per_nm * (1 + perf.cost_index_fuel_factor);
  EXPECT_GT(direct_fuel, long_way_fuel);
  EXPECT_NEAR(direct_fuel - long_way_fuel, saved_lb, 0.05 * saved_lb);
}

}  // namespace
}  // namespace k40::deck
