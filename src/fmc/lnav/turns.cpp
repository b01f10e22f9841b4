/*
 * Works out how far before the active waypoint the turn onto the next leg has to begin.
 * AnticipateTurn takes the ground speed and the angle between the two legs, derives a radius, and
 * leaves the lead in lnav.wpt_change_dist, which steering also uses as its tolerance for ending a
 * join and for a required turn direction. It reads dist_to_active_wpt and active_leg_course
 * without computing them, so the leg must be measured first.
 */
#include "fmc/lnav/turns.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "fmc/headings.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kAnticipationRangeNm = 15;
constexpr double kFarFromTurn = -1;  // values of next_wpt_angle
constexpr double kFlyOver = -2;
constexpr double kFlyOverLeadSeconds = 8;
constexpr double kSharpestTurnDeg = 160;
constexpr int kReversalDeg = 120;
constexpr double kLongLeadNm = 5;

// The first band whose bound lies above the value gives the factor.
struct Band {
  double below;
  double factor;
};
constexpr double kAny = std::numeric_limits<double>::infinity();

constexpr Band kSpeedFactors[] = {
    {220, 2.05}, {240, 2.0},  {250, 1.8},  {260, 1.3}, {280, 1.08}, {300, 0.93}, {320, 0.8},  {340, 0.7},  {350, 0.72},
    {360, 0.75}, {370, 0.74}, {380, 0.72}, {400, 0.7}, {420, 0.8},  {440, 0.8},  {460, 0.75}, {kAny, 0.7},
};
constexpr Band kAngleFactors[] = {
    {15, 2.0}, {30, 1.8}, {45, 0.95}, {60, 0.9}, {75, 0.85}, {90, 0.88}, {105, 0.92}, {kAny, 0.95},
};

// A value equal to a bound falls into the next band: 250 kt takes 1.3, not 1.8.
double FactorFor(std::span<const Band> bands, double value) {
  for (const Band& band : bands) {
    if (value < band.below) return band.factor;
  }
  return bands.back().factor;
}

// The distance flown while rolling into the turn.
double RollInDistance(double ground_speed) {
  if (ground_speed > 400) return ground_speed * 0.003;
  if (ground_speed > 385) return ground_speed * 0.0024;
  if (ground_speed > 370) return ground_speed * 0.0013;
  return ground_speed * 0.001;
}

}  // namespace

double TurnRadiusAtGroundSpeed(double ground_speed) {
  constexpr double kNmPerFoot = 0.000164579;
  const double squared = ground_speed * ground_speed;
  const auto radius_at = [&](double bank) { return squared / (11.26 * TanDeg(bank)) * kNmPerFoot; };
  if (ground_speed < 220) return radius_at(30) * 0.98;
  if (ground_speed < 400) return radius_at(30) * (1.6e-05 * squared - 0.0074 * ground_speed + 1.83);
  return radius_at(20) * 1.32;
}

double WaypointChangeDistance(double angle, double radius_nm, double ground_speed) {
  // The tangent grows without limit towards 180 degrees, hence the cap. At 250 kt and 90 degrees
  // the radius is 1.55 NM and the lead 1.55 * 1 * 1.3 * 0.92 + 0.25, about 2.1 NM.
  const double to_tangent = radius_nm * TanDeg(std::min(angle, kSharpestTurnDeg) / 2);
  return to_tangent * FactorFor(kSpeedFactors, ground_speed) * FactorFor(kAngleFactors, angle) +
         RollInDistance(ground_speed);
}

void AnticipateTurn() {
  const auto next = NextWaypoint(route.active_route_legs, ActiveWaypointIndex());
  // With no leg to turn onto, the turn values in lnav stay as they were.
  if (!next) return;
  const RouteLeg& waypoint = ActiveWaypoint();
  if (waypoint.flyover) {
    // The missed approach begins over its point, most often the runway's threshold, which is passed a hundred feet up:
    // it is sequenced as it passes below, with no lead for a turn.
    const double lead_seconds = waypoint.IsMissedApproachPoint() ? 0 : kFlyOverLeadSeconds;
    lnav.wpt_change_dist = flight.ground_speed / 3600 * lead_seconds;
    lnav.next_wpt_angle = kFlyOver;
    return;
  }
  if (lnav.dist_to_active_wpt >= kAnticipationRangeNm) {
    // Out here wpt_change_dist and turn_radius keep their earlier values.
    lnav.next_wpt_angle = kFarFromTurn;
    return;
  }

  const int angle = AngleDifference(ToMagnetic(TrueCourse(waypoint.pos, ActiveLeg(*next).pos)), lnav.active_leg_course);
  lnav.next_wpt_angle = angle;
  lnav.next_wpt_angle_int = angle;
  lnav.turn_radius = TurnRadiusAtGroundSpeed(flight.ground_speed);
  lnav.wpt_change_dist = WaypointChangeDistance(angle, lnav.turn_radius, flight.ground_speed);
  // While more than 5 NM remain, half the remaining distance stays out of reach; from 5 NM inwards
  // the computed lead applies again. A lead of 8 NM with 12 to go becomes 6.
  if (angle > kReversalDeg && lnav.wpt_change_dist > kLongLeadNm && lnav.dist_to_active_wpt > kLongLeadNm) {
    lnav.wpt_change_dist = lnav.dist_to_active_wpt / 2;
  }
}

}  // namespace k40::deck
