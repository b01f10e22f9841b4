#pragma once

namespace k40::deck {

enum class DistanceMode {
  Guidance,      // also notices the passage of the step-climb point
  RouteChanged,  // leaves the step-climb point alone
};

// Measures the active route ahead of the aircraft into `progress`, and tunes the destination ILS when it is near.
void ComputeDistancesAlongRoute(DistanceMode mode = DistanceMode::Guidance);

// Pounds left at the destination out of `fuel_on_board`.
double PredictFuelAtDestination(double fuel_on_board);

}  // namespace k40::deck
