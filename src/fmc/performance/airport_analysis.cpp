#include "fmc/performance/airport_analysis.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void LoadAirportAnalysis() {
  // PENDING
}

}  // namespace k40::deck
