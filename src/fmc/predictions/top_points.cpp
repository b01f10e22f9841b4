#include "fmc/predictions/top_points.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

int FindTocLegIndex() {
  // PENDING
  return {};
}

double ComputeTodToDestination() {
  // PENDING
  return {};
}

}  // namespace k40::deck
