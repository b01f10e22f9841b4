#pragma once

#include "support/lat_lon.h"

namespace k40::deck {

enum class DistanceMode {
  Guidance,      // also notices the passage of the step-climb point
  RouteChanged,  // leaves it alone: for route processing and the predictions, which a step climb itself sets off
};

// Measures the active route ahead of the aircraft into `progress`, and tunes the destination ILS when it is near.
void ComputeDistancesAlongRoute(DistanceMode mode = DistanceMode::Guidance);

// Only the distances to the top of climb, the top of descent and the destination, as they are from `start`.
void MeasureRouteFrom(LatLon start);

// Pounds left at the destination out of `fuel_on_board`.
double PredictFuelAtDestination(double fuel_on_board);

}  // namespace k40::deck
