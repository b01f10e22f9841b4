#include "fmc/performance/vref.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void ComputeVref() {
  // PENDING
}

double LookupVref(int flaps, double weight_lb) {
  // PENDING
  return {};
}

}  // namespace k40::deck
