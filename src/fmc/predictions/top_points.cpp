/*
 * Finds where along the route the climb ends and the descent begins. The climb is flown forwards
 * stretch by stretch, held down by altitude ceilings, and the distance it takes is then laid off
 * along the same stretches to place its top. The descent is flown backwards from the destination
 * at a fixed gradient until it meets the cruise level, and is laid off in the same way. Both
 * points go into the shared predictions, where the later searches and the check on their order
 * read them back, so they must be placed first.
 */
#include "fmc/predictions/top_points.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "common/config.h"
#include "common/messages.h"
#include "fmc/headings.h"
#include "fmc/state.h"
#include "fmc/vnav/constraints.h"
#include "navdata/geodesy.h"
#include "route/leg_winds.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kFlyingAboveKt = 100;
constexpr double kConstraintReach = 1.25;  // climb lengths; a constraint after a longer leg belongs to the descent
constexpr double kLowestDescentRate = 100;
constexpr double kHighestDescentRate = 2100;
constexpr double kOnLegDeg = 10;

RouteWalk StretchesOfTheClimb() {
  const LatLon start = flight.ground_speed > kFlyingAboveKt ? flight.plane_pos : ActiveLeg(0).pos;
  return RouteWalk(route.active_route_legs, start, route.stpos, FpCnt());
}

// Climbs freely over the stretch, then applies the ceiling at its end if the climb would meet it.
// With an estimate of 80 NM the reach is 100 NM, so a ceiling at the end of a 110 NM stretch is
// passed over.
double AltitudeAtEndOf(const RouteStretch& stretch, const PredictedClimb& climb, double estimate_nm) {
  const RouteLeg& leg = ActiveLeg(stretch.leg);
  const double unconstrained = climb.altitude + climb.GainOver(stretch.distance_nm);
  if (leg.HasAltitudeRestriction()) {
    if (climb.altitude == leg.alt_restr) return climb.altitude;
    const bool in_reach = leg.alt_restr == 0 || kConstraintReach * estimate_nm > stretch.distance_nm;
    if (HasCeiling(leg) && in_reach && unconstrained >= leg.alt_restr) return UpperAltitude(leg);
  }
  return RoundAltitude(unconstrained);
}

// The first ceiling from a leg on, for a climb that looks from each leg in turn: the ceiling found from one leg
// stands for every later leg up to it, so the legs between are read once, not again from each of them.
class CeilingsAhead {
 public:
  std::optional<int> From(int first) {
    // A ceiling found at leg 8 in a search from leg 3 answers for legs 3 to 8, and leg 9 starts a
    // new search. A search that found none answers for every later leg.
    if (!searched_ || first < searched_from_ || (found_ && *found_ < first)) {
      found_ = NextClimbLimit(first);
      searched_from_ = first;
      searched_ = true;
    }
    return found_;
  }

 private:
  // Tells an empty found_ that means no ceiling ahead from one that means no search yet.
  bool searched_ = false;
  int searched_from_ = 0;
  std::optional<int> found_;
};

// A constraint ahead holds the aircraft down, unless it lies beyond the top of climb.
void LevelOffForNextLimit(int leg, PredictedClimb& climb, CeilingsAhead& ceilings) {
  const std::optional<int> limit = ceilings.From(leg + 1);
  if (!limit || climb.altitude < UpperAltitude(ActiveLeg(*limit))) return;
  double projected = std::trunc(climb.altitude);
  // Carries the climb on at its present rate towards the limit. If it gets to the cruise altitude
  // first, the limit does not hold it down; otherwise a climb at 14000 ft with a 12000 ft ceiling
  // ahead is put back to 12000.
  for (const RouteStretch& stretch : WalkRoute(route.active_route_legs, ActiveLeg(leg).pos, leg + 1, *limit)) {
    projected = RoundAltitude(std::trunc(projected + climb.GainOver(stretch.distance_nm)));
    if (projected >= perf.cruise_alt) return;
  }
  climb.altitude = UpperAltitude(ActiveLeg(*limit));
}

// The mean fuel flow of the climb from `start` to `end`, which took this many hours.
double MeanFuelFlow(const PredictedClimb& start, const PredictedClimb& end, double hours) {
  // The division takes the cost index factor out of the weight lost: 3000 lb in half an hour with
  // a factor of 0.2 gives 5000 lb/h.
  return hours > 0 ? (start.weight - end.weight) / (1 + perf.cost_index_fuel_factor) / hours : 0;
}

// Reads the stretches only up to the top of climb.
ClimbToTop MeasureClimb(RouteWalk& stretches, PredictedClimb climb, double estimate_nm) {
  const PredictedClimb start = climb;
  CeilingsAhead ceilings;
  double distance = 0;
  double hours = 0;
  for (std::size_t n = 0; const std::optional<RouteStretch> read = stretches.At(n); ++n) {
    const RouteStretch& stretch = *read;
    climb.wind = PredictWindTowards(stretch.leg);
    climb.LookUpRate(stretch);
    // Kept from before the altitude changes, because the distance to the top and the weight burnt
    // are both reckoned from the start of the stretch.
    const PredictedClimb leg_start = climb;
    climb.altitude = AltitudeAtEndOf(stretch, climb, estimate_nm);
    if (climb.altitude >= perf.cruise_alt) {
      // The altitude at the end is rounded and may reach the cruise level a little early, so the
      // distance is held within the stretch.
      const double to_top =
          std::min(leg_start.DistanceToClimb(perf.cruise_alt - leg_start.altitude), stretch.distance_nm);
      hours += to_top / leg_start.GroundSpeed();
      return {distance + to_top, MeanFuelFlow(start, leg_start.After(to_top), hours)};
    }
    distance += stretch.distance_nm;
    hours += stretch.distance_nm / climb.GroundSpeed();
    LevelOffForNextLimit(stretch.leg, climb, ceilings);
    climb.weight = leg_start.After(stretch.distance_nm).weight;
  }
  // The legs ran out below the cruise altitude, so the whole distance walked counts as the climb.
  return {distance, MeanFuelFlow(start, climb, hours)};
}

// To the nearest 100 ft/min. A degree of path angle is 100 ft a mile.
double DescentRate() {
  const double rate = config.DescFpa * 100 * predictions.descent_tas_estimate / 60;
  // At 3 degrees and 290 kt the rate of 1450 rounds to 1500; at 450 kt, 2250 rounds to 2300 and is
  // held to 2100.
  return std::clamp(std::trunc((rate + 50) / 100) * 100, kLowestDescentRate, kHighestDescentRate);
}

// From the destination back to the origin, without the missed approach and its point.
std::vector<RouteStretch> StretchesOfTheDescent() {
  std::vector<RouteStretch> stretches;
  LatLon from = ActiveLeg(FpCnt()).pos;
  for (int i = FpCnt() - 1; i >= 0; --i) {
    const RouteLeg& leg = ActiveLeg(i);
    // A skipped leg does not move `from`, so one stretch joins the legs on either side of it.
    if (!leg.HasPosition() || leg.IsMissedApproach() || leg.IsMissedApproachPoint()) continue;
    const DistanceCourse way = GreatCircleDistanceCourse(from, leg.pos);
    stretches.push_back({i, from, leg.pos, way.distance, way.course});
    from = leg.pos;
  }
  return stretches;
}

// A one-sided constraint that the altitude already meets leaves it alone; in other cases the
// altitude is brought between the lower and upper limits.
double WithinConstraint(const RouteLeg& leg, double altitude) {
  if (!leg.HasAltitudeRestriction()) return altitude;
  if (leg.restr_type == AltitudeRule::AtOrAbove && altitude >= leg.alt_restr) return altitude;
  if (leg.restr_type == AltitudeRule::AtOrBelow && altitude <= leg.alt_restr) return altitude;
  return altitude > UpperAltitude(leg) ? UpperAltitude(leg) : std::max(altitude, LowerAltitude(leg));
}

// Gives the distance from the destination back to the point where the descent path meets the
// ceiling. On the way it also stores the wind of each leg it passes.
double MeasureDescent(const std::vector<RouteStretch>& stretches, double ceiling) {
  const double feet_per_nm = HeightOver(1, predictions.tod_rod, PredictedGroundSpeed(predictions.descent_tas_estimate));
  double altitude = ActiveLeg(FpCnt()).alt_restr;
  double distance = 0;
  int later_leg = FpCnt();
  for (const RouteStretch& stretch : stretches) {
    route.active_route_legs[later_leg].leg_wind = WindAlongRoute(later_leg, stretch.leg);
    altitude += feet_per_nm * stretch.distance_nm;
    distance += stretch.distance_nm;
    // Takes off the part flown above the ceiling: at 300 ft a mile, 36600 ft after 120 NM against
    // a ceiling of 36000 gives 118 NM.
    if (altitude >= ceiling) return distance - (altitude - ceiling) / feet_per_nm;
    // A constraint that lowers the path moves the top farther from the destination, and one that
    // raises it brings the top nearer.
    altitude = RoundAltitude(WithinConstraint(ActiveLeg(stretch.leg), altitude));
    later_leg = stretch.leg;
  }
  return distance;
}

// After a direct-to, the route no longer begins at the origin.
void EndAtStartOfDirectTo(RouteStretch& stretch) {
  if (stretch.leg != 0 || route.modified_lnav_segment.from_id != kViaDirect) return;
  stretch.to = route.modified_lnav_segment.from;
  stretch.distance_nm = DistanceNm(stretch.from, stretch.to);
  stretch.true_course = TrueCourse(stretch.from, stretch.to);
}

// From the origin to the last waypoint before the destination, measured as far as a search reads.
RouteWalk StretchesFromOrigin() { return RouteWalk(route.active_route_legs, ActiveLeg(0).pos, 1, FpCnt() - 1); }

bool IsTodBeforeToc() {
  RouteWalk stretches = StretchesFromOrigin();
  for (std::size_t n = 0; const std::optional<RouteStretch> read = stretches.At(n); ++n) {
    const RouteStretch& stretch = *read;
    const double to_toc = DistanceNm(stretch.from, predictions.toc_pos);
    const double to_tod = DistanceNm(stretch.from, predictions.tod_pos);
    // The first stretch long enough to reach the nearer point decides: with the top of descent 20
    // NM from its start and the top of climb 35, the descent comes first.
    if (stretch.distance_nm >= std::min(to_toc, to_tod)) return to_tod < to_toc;
  }
  return false;
}

}  // namespace

ClimbToTop PlaceTopOfClimb(PredictedClimb climb, double estimate_nm, double farthest_nm) {
  RouteWalk stretches = StretchesOfTheClimb();
  const ClimbToTop top = MeasureClimb(stretches, climb, estimate_nm);
  // The cap moves the placed point alone; the climb returned keeps its full length.
  const double toc_distance = std::min(top.distance_nm, farthest_nm);
  double distance = 0;
  for (std::size_t n = 0; const std::optional<RouteStretch> read = stretches.At(n); ++n) {
    const RouteStretch& stretch = *read;
    if (ActiveLeg(stretch.leg).IsMissedApproach()) break;
    if (distance + stretch.distance_nm >= toc_distance) {
      predictions.toc_pos = PointFromCourseDistance(stretch.from, stretch.true_course, toc_distance - distance);
      // The leg at the start of the stretch, whereas FindTocLegIndex stores the one at its end.
      predictions.toc_stpos = stretch.leg - 1;
      vnav.cross_at_elev = perf.cruise_alt;
      break;
    }
    distance += stretch.distance_nm;
  }
  return top;
}

double ApplyStepAltitudes() {
  double ceiling = perf.cruise_alt;
  for (int i = route.stpos; i <= FpCnt(); ++i) {
    RouteLeg& leg = route.active_route_legs[i];
    const bool is_cruised = leg.HasPosition() && !leg.IsMissedApproach() && i < FpCnt();
    if (ceiling > perf.cruise_alt && is_cruised) leg.alt = ceiling;
    // Raised after the leg's own level is set, so a step from 35000 to 37000 ft at leg 6 lifts the
    // legs from 7 on. A step below the level reached so far changes nothing.
    ceiling = std::max(ceiling, leg.step_alt);
  }
  return ceiling;
}

void PlaceTopOfDescent(double ceiling_ft) {
  // Must be set before MeasureDescent, which takes its gradient from it.
  predictions.tod_rod = DescentRate();
  std::vector<RouteStretch> stretches = StretchesOfTheDescent();
  double to_go = MeasureDescent(stretches, ceiling_ft);
  for (RouteStretch& stretch : stretches) {
    EndAtStartOfDirectTo(stretch);
    if (to_go <= stretch.distance_nm) {
      predictions.tod_pos = PointFromCourseDistance(stretch.from, stretch.true_course, to_go);
      return;
    }
    to_go -= stretch.distance_nm;
  }
  // The distance outran the stretches, so the descent begins at their far end.
  if (!stretches.empty()) predictions.tod_pos = stretches.back().to;
}

void CheckCruiseAltitudeIsReached() {
  if (IsTodBeforeToc()) PostFmcMessage(kBothCdus, Message::UnableCruiseAltitude, "UNABLE CRZ ALT");
}

int FindTocLegIndex() {
  RouteWalk stretches = StretchesFromOrigin();
  for (std::size_t n = 0; const std::optional<RouteStretch> read = stretches.At(n); ++n) {
    const RouteStretch& stretch = *read;
    // When no stretch reaches the top, toc_stpos keeps its old value.
    if (stretch.distance_nm > DistanceNm(stretch.from, predictions.toc_pos)) return predictions.toc_stpos = stretch.leg;
  }
  return 0;
}

double ComputeTodToDestination() {
  const LatLon destination = ActiveLeg(FpCnt()).pos;
  LatLon from = destination;
  double distance = 0;
  for (int i = FpCnt() - 1; i >= 1; --i) {
    const RouteLeg& leg = ActiveLeg(i);
    if (!leg.HasPosition() || leg.IsMissedApproach()) continue;
    const DistanceCourse to_tod = GreatCircleDistanceCourse(from, predictions.tod_pos);
    const DistanceCourse to_leg = GreatCircleDistanceCourse(from, leg.pos);
    // Distance alone would also accept a top lying off to one side, so the courses to it and to
    // the leg must agree within 10 degrees. With 30 NM already counted and the top 12 NM farther
    // back, the result is 42.
    if (to_leg.distance >= to_tod.distance && ShortestTurn(to_leg.course, to_tod.course).angle < kOnLegDeg) {
      progress.tod_to_dest_course = ToMagnetic(TrueCourse(predictions.tod_pos, destination));
      return distance + to_tod.distance;
    }
    distance += to_leg.distance;
    from = leg.pos;
  }
  return distance;
}

}  // namespace k40::deck
