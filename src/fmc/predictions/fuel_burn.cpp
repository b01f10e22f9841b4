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

// The flows are those of the waypoints ahead, at the weights that the burn along them leaves, from where the profile
// starts: the origin and the takeoff weight on the ground, the active leg and the present weight in flight. The
// legs behind (which a direct-to removes) and the climb's distance from the aircraft would otherwise be measured
// from two places. Past the top of climb nothing ahead is climbed to; and a cruise that keeps no waypoint of its
// own, as after a direct-to from the cruise to a fix in the descent, is flown at its level.
void PredictPhaseFuelFlows(const ClimbToTop& climb, double start_weight) {
  const RouteLegs& legs = route.active_route_legs;
  const int start = PreviousWaypoint(legs, route.stpos).value_or(0);
  double weight = start_weight;
  PhaseMeans flows;
  flows.climb.Add(ClimbProfileLookup(weight, ActiveLeg(start).alt).fuel_flow);
  ProfilePoint point;
  bool climbing = !vnav.toc;
  double distance = 0;
  for (const RouteStretch& stretch : WalkRoute(legs, ActiveLeg(start).pos, route.stpos, FpCnt() - 1)) {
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

  const double cruise_without_waypoints = CruiseProfileLookup(start_weight, perf.cruise_alt).fuel_flow;
  // The climb pass flew the climb through the profile's bands; the waypoints alone crowd near the airport.
  predictions.climb_fuel_flow = climb.fuel_flow > 0 ? climb.fuel_flow : kClimbFlowFactor * flows.climb.Or(0);
  predictions.cruise_fuel_flow = kCruiseFlowFactor * flows.cruise.Or(cruise_without_waypoints);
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

void PredictFuelBurn(const ClimbToTop& climb, double start_weight) {
  ComputeDistancesAlongRoute(DistanceMode::RouteChanged);
  PredictPhaseFuelFlows(climb, start_weight);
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
