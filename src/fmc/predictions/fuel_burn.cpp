#include "fmc/predictions/fuel_burn.h"

#include "cdu/performance_state.h"
#include "fmc/distances.h"
#include "fmc/performance/profiles.h"
#include "fmc/predictions/prediction_model.h"
#include "fmc/state.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kClimbFlowFactor = 0.9;
constexpr double kCruiseFlowFactor = 1.1;
constexpr double kLongestClimbNm = 120;

class Mean {
 public:
  void Add(double value) {
    sum_ += value;
    ++count_;
  }
  double Or(double without_values) const { return DivideOr(sum_, count_, without_values); }

 private:
  double sum_ = 0;
  int count_ = 0;
};

struct PhaseMeans {
  Mean climb;
  Mean cruise;
  Mean descent;
};

void PredictPhaseFuelFlows(const ClimbToTop& climb) {
  double weight = takeoff_ref.takeoff_weight;
  PhaseMeans flows;
  flows.climb.Add(ClimbProfileLookup(weight, ActiveLeg(0).alt).fuel_flow);
  ProfilePoint point;
  bool climbing = true;
  double distance = 0;
  for (const RouteStretch& stretch : WalkRoute(route.active_route_legs, ActiveLeg(0).pos, 1, FpCnt() - 1)) {
    const double altitude = ActiveLeg(stretch.leg).alt;
    distance += stretch.distance_nm;
    if (altitude >= perf.cruise_alt) {
      point = CruiseProfileLookup(weight, altitude);
      flows.cruise.Add(point.fuel_flow);
      climbing = false;
    } else if (climbing) {
      point = ClimbProfileLookup(weight, altitude);
      flows.climb.Add(point.fuel_flow);
      climbing = distance <= climb.distance_nm;
    } else {
      point = DescentProfileLookup(altitude);
      flows.descent.Add(point.fuel_flow);
    }
    weight -= stretch.distance_nm / point.true_airspeed * point.fuel_flow * (1 + perf.cost_index_fuel_factor);
  }

  const double lightest_lowest_cruise = CruiseProfileLookup(0, 0).fuel_flow;
  // The climb pass flew the climb through the profile's bands; the waypoints alone crowd near the airport.
  predictions.climb_fuel_flow = climb.fuel_flow > 0 ? climb.fuel_flow : kClimbFlowFactor * flows.climb.Or(0);
  predictions.cruise_fuel_flow = kCruiseFlowFactor * flows.cruise.Or(lightest_lowest_cruise);
  predictions.descent_fuel_flow = flows.descent.Or(DescentProfileRow(point.row).fuel_flow);
}

void FillMissingWinds() {
  for (const RouteStretch& stretch : StretchesAhead(FpCnt())) {
    const int previous = PreviousWaypoint(route.active_route_legs, stretch.leg).value_or(0);
    if (ActiveLeg(previous).leg_wind == 0) PredictWindTowards(stretch.leg);
  }
}

// A phase without a waypoint keeps the wind that it had.
void AveragePhaseWinds() {
  PhaseMeans winds;
  Mean* phase = &winds.climb;
  double distance = 0;
  for (const RouteStretch& stretch : StretchesAhead(FpCnt() - 1)) {
    const RouteLeg& leg = ActiveLeg(stretch.leg);
    const bool at_cruise_level = leg.alt >= perf.cruise_alt;
    distance += stretch.distance_nm;
    if (phase == &winds.climb && (at_cruise_level || distance > kLongestClimbNm)) phase = &winds.cruise;
    if (phase == &winds.cruise && !at_cruise_level) phase = &winds.descent;
    phase->Add(leg.leg_wind);
  }
  predictions.climb_avg_wind = winds.climb.Or(predictions.climb_avg_wind);
  predictions.cruise_avg_wind = winds.cruise.Or(predictions.cruise_avg_wind);
  predictions.descent_avg_wind = winds.descent.Or(predictions.descent_avg_wind);
}

// Of a value per phase, weighted by the distances still to go.
double RouteAverage(double climb, double cruise, double descent) {
  const double sum = climb * progress.dist_to_toc + cruise * (progress.dist_to_tod - progress.dist_to_toc) +
                     descent * (progress.dist_to_dest - progress.dist_to_tod);
  return DivideOr(sum, progress.dist_to_dest, descent);
}

}  // namespace

void PredictFuelBurn(const ClimbToTop& climb) {
  ComputeDistancesAlongRoute(DistanceMode::RouteChanged);
  PredictPhaseFuelFlows(climb);
  FillMissingWinds();
  AveragePhaseWinds();

  Predictions& p = predictions;
  const double climb_speed = PredictedGroundSpeed(p.climb_tas_estimate, p.climb_avg_wind);
  const double cruise_speed = PredictedGroundSpeed(p.cruise_tas_estimate, p.cruise_avg_wind);
  const double descent_speed = PredictedGroundSpeed(p.descent_tas_estimate, p.descent_avg_wind);
  p.route_avg_fuel_flow = RouteAverage(p.climb_fuel_flow, p.cruise_fuel_flow, p.descent_fuel_flow);
  p.route_avg_ground_speed = RouteAverage(climb_speed, cruise_speed, descent_speed);
  p.clb_burn_per_nm = vnav.toc ? 0 : p.climb_fuel_flow / climb_speed;
  p.crz_burn_per_nm = vnav.tod ? 0 : p.cruise_fuel_flow / cruise_speed;
  p.des_burn_per_nm = p.descent_fuel_flow / descent_speed;
}

}  // namespace k40::deck
