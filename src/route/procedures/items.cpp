#include "route/procedures/items.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

ChartItem ChartItemFromLeg(const ProcedureLeg& leg) {
  // PENDING
  return {};
}

void BuildSidPreviewItems() {
  // PENDING
}

void BuildApproachPreviewItems() {
  // PENDING
}

}  // namespace k40::deck
