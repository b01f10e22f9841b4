/*
 * Holds the arithmetic that the climb, descent and fuel passes share, so that they agree on
 * rounding, ground speed, wind and constraints. PredictedClimb is the moving part: After flies a
 * copy through the climb profile in short slices, and GainOver and BurnOver each take one result
 * from it. A pass can therefore burn fuel and gain height over different distances. Winds and
 * predicted speeds are written to the active legs, the rest leaves the route alone.
 */
#include "fmc/predictions/prediction_model.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/config.h"
#include "fmc/performance/profiles.h"
#include "fmc/performance_state.h"
#include "route/leg_winds.h"
#include "route/state.h"

namespace k40::deck {
namespace {

constexpr double kSlowestGroundSpeedKt = 30;

// A long first leg is not flown at the rate that the aircraft has just after takeoff.
constexpr double kLongFirstLegNm = 50;
constexpr double kLongFirstLegAltitudeFt = 10000;

// The climb profile is looked up again after each slice of a leg.
constexpr double kClimbSliceNm = 1;

}  // namespace

// 12347 becomes 12340, while 95.5 is returned unchanged.
double RoundAltitude(double altitude) { return altitude > 100 ? std::trunc(altitude / 10) * 10 : altitude; }

double PredictedGroundSpeed(double true_airspeed, double tailwind) {
  return std::max(true_airspeed + tailwind, kSlowestGroundSpeedKt);
}

// At 240 kt the aircraft covers 4 NM a minute, so 1800 ft/min makes 450 ft per NM.
double HeightOver(double distance, double rate, double ground_speed) { return rate / (ground_speed / 60) * distance; }

double PredictWindTowards(int leg) {
  const int previous = PreviousWaypoint(route.active_route_legs, leg).value_or(0);
  // A wind of exactly 0 stored here counts as missing in FillMissingWinds, which looks it up
  // again.
  return route.active_route_legs[previous].leg_wind = WindAtLegAltitude(previous, leg);
}

void SetPredictedSpeed(RouteLeg& leg, double ias, double mach) {
  if (leg.HasSpeedRestriction()) return;
  leg.ias_restr = ias;
  leg.mach_restr = mach;
}

bool HasCeiling(const RouteLeg& leg) {
  return leg.HasAltitudeRestriction() &&
         (leg.restr_type == AltitudeRule::At || leg.restr_type == AltitudeRule::AtOrBelow);
}

std::optional<int> NextClimbLimit(int first) {
  for (int i = first; i < FpCnt(); ++i) {
    if (HasCeiling(ActiveLeg(i))) return i;
  }
  return std::nullopt;
}

std::vector<RouteStretch> StretchesAhead(int last) {
  const RouteLegs& legs = route.active_route_legs;
  const LatLon start = legs[PreviousWaypoint(legs, route.stpos).value_or(0)].pos;
  const auto missed = std::find_if(legs.begin() + route.stpos, legs.end(), std::mem_fn(&RouteLeg::IsMissedApproach));
  // With the first missed approach leg at index 12, the walk ends at 11 at the latest; without
  // one, find_if returns the end and the last leg is the bound.
  return WalkRoute(legs, start, route.stpos, std::min(last, static_cast<int>(missed - legs.begin()) - 1));
}

void PredictedClimb::LookUpRate(double at_altitude) {
  // With the profile switched off, the rate and the fuel flow stay as the caller set them.
  if (!config.RocTest) return;
  const ProfilePoint point = ClimbProfileLookup(weight, at_altitude);
  rate = point.rate;
  fuel_flow = point.fuel_flow;
}

void PredictedClimb::LookUpRate(const RouteStretch& stretch) {
  LookUpRate(stretch.leg == 1 && stretch.distance_nm > kLongFirstLegNm ? kLongFirstLegAltitudeFt : altitude);
}

double PredictedClimb::GroundSpeed() const { return PredictedGroundSpeed(predictions.climb_tas_estimate, wind); }

double PredictedClimb::DistanceToGain(double feet) const { return feet / rate * GroundSpeed() / 60; }

PredictedClimb PredictedClimb::After(double distance) const {
  PredictedClimb climb = *this;
  // 2.5 NM is flown as slices of 1, 1 and 0.5. Within a slice the weight and the altitude use the
  // same rate and flow; the lookup for the next one comes last.
  for (double left = distance; left > 0; left -= kClimbSliceNm) {
    const double slice = std::min(left, kClimbSliceNm);
    climb.weight -= slice / climb.GroundSpeed() * climb.fuel_flow * (1 + perf.cost_index_fuel_factor);
    climb.altitude += HeightOver(slice, climb.rate, climb.GroundSpeed());
    climb.LookUpRate(climb.altitude);
  }
  return climb;
}

double PredictedClimb::DistanceToClimb(double feet) const {
  PredictedClimb climb = *this;
  double distance = 0;
  // Unlike After, this burns no fuel, so the weight stays fixed. At a steady 400 ft per NM, 1500
  // ft takes three whole slices and 300 / 400 of a fourth, 3.75 NM. The rate must be above 0 for
  // the remaining height to shrink; a height of 0 or less gives 0 NM.
  for (double left = std::max(feet, 0.0); left > 0;) {
    const double slice_gain = HeightOver(kClimbSliceNm, climb.rate, climb.GroundSpeed());
    if (slice_gain >= left) return distance + left / slice_gain * kClimbSliceNm;
    left -= slice_gain;
    distance += kClimbSliceNm;
    climb.altitude += slice_gain;
    climb.LookUpRate(climb.altitude);
  }
  return distance;
}

}  // namespace k40::deck
