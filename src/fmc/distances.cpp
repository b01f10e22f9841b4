#include "fmc/distances.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void ComputeDistancesAlongRoute(DistanceMode mode) {
  // PENDING
}

double PredictFuelAtDestination(double fuel_on_board) {
  // PENDING
  return {};
}

}  // namespace k40::deck
