#include "fmc/performance/tables.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void InitPerformanceTables() {
  // PENDING
}

const FlapSpeedRow& FlapSpeeds() {
  // PENDING
  static const FlapSpeedRow none{};
  return none;
}

void SelectPerformanceRowByWeight() {
  // PENDING
}

}  // namespace k40::deck
