/*
 * Estimates the weight at the destination by burning fuel at a mean pace over the distance still
 * to go. The pace follows from the phase of flight in vnav and the predictions, and near the
 * destination from fixed speed and present fuel flow.
 */
#include "efb/performance/computation/landing_weight.h"

#include "common/flight_data.h"
#include "fmc/guidance_state.h"
#include "fmc/performance_state.h"
#include "route/state.h"

namespace k40::deck {
namespace {

constexpr double kTerminalAreaNm = 60;
constexpr double kTerminalAreaSpeedKt = 250;
constexpr double kLateDescentSpeedShare = 0.75;

struct Pace {
  double ground_speed = 0;  // kt
  double fuel_flow = 0;     // lb/h
};

// The mean over the distance to go, with the change of phase this far ahead.
Pace MeanPace(Pace present, double change_nm, Pace next) {
  // With the change of phase at or beyond the destination there is no mean; the zero pace makes
  // EstimateLandingWeight return the present weight.
  if (progress.dist_to_dest <= change_nm) return {};
  // With 300 nm to go and the change 100 nm ahead, the present pace weighs one third and the next
  // two thirds.
  const double share = change_nm / progress.dist_to_dest;
  return {present.ground_speed * share + next.ground_speed * (1 - share),
          present.fuel_flow * share + next.fuel_flow * (1 - share)};
}

Pace PaceToDestination() {
  if (progress.dist_to_dest <= kTerminalAreaNm) return {kTerminalAreaSpeedKt, flight.engines_fuel_flow};

  const Pace climb{predictions.climb_tas_estimate + predictions.climb_avg_wind, predictions.climb_fuel_flow};
  const Pace cruise{predictions.cruise_tas_estimate + predictions.cruise_avg_wind, predictions.cruise_fuel_flow};
  const Pace descent{predictions.descent_tas_estimate + predictions.descent_avg_wind, predictions.descent_fuel_flow};
  // A climb is averaged with cruise alone; the descent enters once the top of climb is passed.
  if (!vnav.toc) return MeanPace(climb, progress.dist_to_toc, cruise);
  if (!vnav.tod) return MeanPace(cruise, progress.dist_to_tod, descent);
  return {descent.ground_speed * kLateDescentSpeedShare, descent.fuel_flow};
}

}  // namespace

double EstimateLandingWeight() {
  const Pace pace = PaceToDestination();
  // Also keeps the division below from a zero or negative speed.
  if (route.stpos == kNoLeg || pace.ground_speed <= 0) return flight.gross_weight;
  // 400 nm at 500 kt and 14000 lb/h burn 0.8 h * 14000 = 11200 lb, before the cost index factor.
  const double burn_lb = progress.dist_to_dest / pace.ground_speed * pace.fuel_flow;
  return flight.gross_weight - burn_lb * (1 + perf.cost_index_fuel_factor);
}

}  // namespace k40::deck
