#include "fmc/predictions/route_predictions.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void ComputeRoutePredictions() {
  // PENDING
}

}  // namespace k40::deck
