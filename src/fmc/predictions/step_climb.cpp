/*
 * Finds where on the route the next step climb begins. A step altitude entered at a leg wins;
 * otherwise the code works out the weight at which the optimum altitude clears the cruise altitude
 * by a margin, then walks the route from the aircraft, burning predicted fuel, until the weight
 * has fallen that far. The walk relies on the top of climb, winds and fuel flows already held in
 * the predictions.
 */
#include "fmc/predictions/step_climb.h"

#include <algorithm>
#include <optional>

#include "common/atmosphere.h"
#include "fmc/performance/altitudes.h"
#include "fmc/predictions/prediction_model.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kStepMarginFt = 500;
constexpr double kWeightStepLb = 100;
constexpr double kLightestWeightLb = 100000;
constexpr double kNoStepBeforeTodNm = 200;

bool TakeStepEnteredAtLeg() {
  for (int i = route.stpos; i < FpCnt(); ++i) {
    const RouteLeg& leg = ActiveLeg(i);
    if (leg.step_alt <= 0) continue;
    predictions.step_pos = leg.pos;
    perf.fms_step_to_alt = Truncate(leg.step_alt);
    return true;
  }
  return false;
}

// The weight at which the optimum altitude has risen above the cruise altitude.
double StepWeight() {
  const double wanted = perf.cruise_alt + kStepMarginFt;
  double weight = flight.gross_weight;
  // The altitude functions answer in hundreds of feet: for a cruise altitude of 35000 ft, both
  // must reach 355 for the present weight to do.
  if (wanted <= std::min(MaxAltitude(), OptimumAltitude(weight)) * 100) return weight;
  double optimum = 0;
  do {
    optimum = OptimumAltitude(weight) * 100;
    if (optimum < wanted + kStepMarginFt) weight -= kWeightStepLb;
  } while (optimum < wanted && weight >= kLightestWeightLb);
  return weight;
}

double FuelFor(double climb_nm, double cruise_nm) {
  const Predictions& p = predictions;
  // Hours flown times pounds per hour: 120 NM at 480 kt and 5000 lb/h take 0.25 h and 1250 lb.
  return climb_nm / PredictedGroundSpeed(p.climb_tas_estimate, p.climb_avg_wind) * p.climb_fuel_flow +
         cruise_nm / PredictedGroundSpeed(p.cruise_tas_estimate, p.cruise_avg_wind) * p.cruise_fuel_flow;
}

// An aircraft that is light enough already steps at the end of its first stretch in cruise.
std::optional<LatLon> WhereWeightFallsTo(double step_weight) {
  double weight = flight.gross_weight;
  bool cruising = vnav.toc;
  for (const RouteStretch& stretch : WalkRoute(route.active_route_legs, flight.plane_pos, route.stpos, FpCnt())) {
    const RouteLeg& leg = ActiveLeg(stretch.leg);
    if (leg.IsMissedApproach()) break;
    const double climb_nm = cruising ? 0 : std::min(DistanceNm(stretch.from, predictions.toc_pos), stretch.distance_nm);
    const double fuel = FuelFor(climb_nm, stretch.distance_nm - climb_nm);
    if (climb_nm < stretch.distance_nm) cruising = true;
    if (cruising && weight - fuel <= step_weight) {
      // Fuel is taken to burn evenly along the stretch: at 150000 lb, with 149000 wanted and 2000
      // to burn, the point lies halfway.
      const double share = weight > step_weight ? DivideOr(weight - step_weight, fuel, 1) : 1;
      return PointFromCourseDistance(stretch.from, stretch.true_course, share * stretch.distance_nm);
    }
    weight -= fuel;
    if (leg.alt >= perf.cruise_alt) cruising = true;
  }
  return std::nullopt;
}

}  // namespace

void ComputeStepClimbPoint() {
  predictions.step_at_leg = TakeStepEnteredAtLeg();
  if (predictions.step_at_leg) return;
  // Cleared before the search, so that one without a result leaves no old point behind.
  predictions.step_pos = {};
  progress.dist_to_step = 0;
  if (perf.fms_step_to_alt == 0) return;

  predictions.cruise_tas_estimate = EstimateTas(speeds.cruise_ias, perf.cruise_alt);
  const std::optional<LatLon> point = WhereWeightFallsTo(StepWeight());
  if (point && DistanceNm(*point, predictions.tod_pos) >= kNoStepBeforeTodNm) predictions.step_pos = *point;
}

}  // namespace k40::deck
