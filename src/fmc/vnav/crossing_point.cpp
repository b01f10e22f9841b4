/*
 * Chooses the point and altitude at which the present climb or descent segment ends, and measures
 * the way to it. FindNextCrossingPoint puts the leg in route.bod_pos, on which the other functions
 * rely, so it has to run before them. In a climb the target is the top of climb or an earlier
 * constraint, in a descent the next constraint or the last leg.
 */
#include "fmc/vnav/crossing_point.h"

#include <optional>

#include "fmc/lnav/leg_geometry.h"
#include "fmc/predictions/top_points.h"
#include "fmc/state.h"
#include "fmc/vnav/constraints.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kSegmentLengthInCruiseNm = 99;

// Whether the leg has an at constraint, or one of the kind that stops this phase: a ceiling or a floor.
bool LevelsOff(const RouteLeg& leg, AltitudeRule limit) {
  return leg.HasAltitudeRestriction() && !leg.IsMissedApproach() &&
         (leg.restr_type == AltitudeRule::At || leg.restr_type == limit);
}

// A floor that is repeated on the following legs is reached at the last of them.
int LastLegOfFloor(int first) {
  int last = first;
  for (int i = first + 1; LevelsOff(ActiveLeg(i), AltitudeRule::AtOrAbove); ++i) {
    // A different altitude in between doesn't end the search: 3000, 4000 and 3000 ft on successive
    // legs give the third.
    if (ActiveLeg(i).alt_restr == ActiveLeg(first).alt_restr) last = i;
  }
  return last;
}

int FindCrossingLeg() {
  // Before the top of climb a ceiling can stop the climb, after it a floor can stop the descent;
  // an at constraint stops either.
  const AltitudeRule limit = vnav.toc ? AltitudeRule::AtOrAbove : AltitudeRule::AtOrBelow;
  for (int i = ActiveWaypointIndex() + 1; i <= FpCnt(); ++i) {
    const RouteLeg& leg = ActiveLeg(i);
    if (LevelsOff(leg, limit)) return leg.restr_type == AltitudeRule::AtOrAbove ? LastLegOfFloor(i) : i;
  }
  return FpCnt();
}

// A window counts as a ceiling here and as a floor in FloorAt: one from 8000 to 10,000 ft gives
// 10,000 here and 8000 there.
std::optional<double> CeilingAt(const RouteLeg& leg) {
  if (!leg.HasAltitudeRestriction() || leg.restr_type == AltitudeRule::AtOrAbove) return std::nullopt;
  return UpperAltitude(leg);
}

std::optional<double> FloorAt(const RouteLeg& leg) {
  if (!leg.HasAltitudeRestriction() || leg.restr_type == AltitudeRule::AtOrBelow) return std::nullopt;
  return LowerAltitude(leg);
}

// Without a constraint there, the last leg is crossed at its own altitude and any other at the one already set.
void CrossAtBodLeg(std::optional<double> constraint) {
  vnav.cross_at = ActiveLeg(route.bod_pos).pos;
  if (constraint) {
    vnav.cross_at_elev = *constraint;
  } else if (route.bod_pos == FpCnt()) {
    RouteLeg& destination = route.active_route_legs.back();
    // Writes to the active route itself: a destination without an altitude takes over its
    // constraint's.
    if (destination.alt == kUnset) destination.alt = destination.alt_restr;
    vnav.cross_at_elev = destination.alt;
  }
}

// Along the legs from `start` to the crossing point, without the missed approach.
double DistanceToBodLeg(LatLon start, int first_leg) {
  double distance = 0;
  for (int i = first_leg; i <= route.bod_pos; ++i) {
    const RouteLeg& leg = ActiveLeg(i);
    // A skipped leg leaves `start` where it was, so the next distance runs straight from the last
    // leg counted.
    if (!leg.HasPosition() || leg.IsMissedApproach()) continue;
    distance += DistanceNm(start, leg.pos);
    start = leg.pos;
  }
  return distance;
}

double DistanceToBodLegViaActiveWaypoint(LatLon start) {
  const LatLon waypoint = ActiveWaypoint().pos;
  return DistanceNm(start, waypoint) + DistanceToBodLeg(waypoint, ActiveWaypointIndex() + 1);
}

void StartNextDescentSegment() {
  // The waypoint now active becomes the top of the new segment if it has a constraint; otherwise
  // the earlier top stays.
  if (ActiveWaypoint().HasAltitudeRestriction()) {
    vnav.last_tod_elev = LowerAltitude(ActiveWaypoint());
    vnav.last_tod_pos = ActiveWaypointIndex();
  }
  const RouteLeg& top = ActiveLeg(vnav.last_tod_pos);
  if (vnav.last_tod_pos > 0 && top.HasPosition()) {
    vnav.dist_from_tod_to_bod = DistanceToBodLeg(top.pos, vnav.last_tod_pos + 1);
  }
}

void ChooseClimbCrossing(bool cruise_alt_set) {
  const int toc_leg = cruise_alt_set ? FindTocLegIndex() : 0;
  if (cruise_alt_set) vnav.cross_at = predictions.toc_pos;
  const std::optional<double> ceiling = CeilingAt(ActiveLeg(route.bod_pos));
  // With the crossing leg at 4 and the top of climb at 6, leg 4 wins. Without a top of climb leg,
  // only a ceiling can set the crossing point.
  if (route.bod_pos <= toc_leg || (toc_leg == 0 && ceiling)) CrossAtBodLeg(ceiling);
}

void MeasureDescent() {
  vnav.dist_from_bod = DistanceToBodLegViaActiveWaypoint(flight.plane_pos);
  vnav.cross_at_nm = vnav.dist_from_bod;

  const RouteLeg& waypoint = ActiveWaypoint();
  // From 10,000 ft down to 4000 ft over 20 nm is 300 ft per nm, so with 5 nm to go the path is at
  // 5500 ft. Two points at the same place give a gradient of 0 and the waypoint's altitude.
  const double feet_per_nm = DivideOr(lnav.prev_wpt_alt - waypoint.alt, DistanceNm(lnav.prev_wpt, waypoint.pos), 0);
  vnav.desc_grad_alt = waypoint.alt + feet_per_nm * lnav.dist_to_active_wpt;
}

void MeasureCruise() {
  vnav.dist_from_tod_to_bod = kSegmentLengthInCruiseNm;
  vnav.dist_from_bod = 0;
  vnav.cross_at = ActiveLeg(route.bod_pos).pos;
  vnav.cross_at_nm = DistanceNm(flight.plane_pos, vnav.cross_at);
}

}  // namespace

void FindNextCrossingPoint() {
  if (ActiveWaypointIndex() >= FpCnt()) return;
  route.bod_pos = FindCrossingLeg();
  // Compares with the previous leg, so it has to come before the update below; a new segment
  // starts only when the crossing leg changes.
  if (vnav.tod && route.bod_pos != vnav.prev_bod_pos) StartNextDescentSegment();
  vnav.prev_bod_pos = route.bod_pos;

  const bool cruise_alt_set = perf.cruise_alt >= kLowestCruiseAltFt;
  // Set before the branches, because CrossAtBodLeg may leave the altitude alone and this value
  // then stands.
  if (cruise_alt_set) vnav.cross_at_elev = perf.cruise_alt;
  if (!vnav.toc) {
    ChooseClimbCrossing(cruise_alt_set);
  } else if (vnav.tod && cruise_alt_set) {
    CrossAtBodLeg(FloorAt(ActiveLeg(route.bod_pos)));
  }
  if (!vnav.toc || vnav.tod) vnav.vnav_speed_target_set = false;
}

void StartFirstDescentSegment() {
  const RouteLeg& leg = ActiveLeg(route.bod_pos);
  const std::optional<double> floor = FloorAt(leg);
  // A floor is preferred; a ceiling serves only when there is none, as with an at or below
  // constraint.
  CrossAtBodLeg(floor ? floor : CeilingAt(leg));
  vnav.last_tod_elev = perf.cruise_alt;
  vnav.tod_stpos = route.stpos;
  vnav.dist_from_tod_to_bod = DistanceToBodLegViaActiveWaypoint(predictions.tod_pos);
}

void MeasureToCrossingPoint() {
  if (vnav.tod) {
    MeasureDescent();
  } else if (vnav.toc) {
    MeasureCruise();
  } else {
    vnav.cross_at_nm = progress.dist_to_toc;
  }
}

}  // namespace k40::deck
