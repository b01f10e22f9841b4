#include "route/procedures/selection.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

const RunwayRecord* DepartureRunway() {
  // PENDING
  return {};
}

const RunwayRecord* DestinationRunway() {
  // PENDING
  return {};
}

const ListRow* SelectedApproach() {
  // PENDING
  return {};
}

void ClearDepartureSelection() {
  // PENDING
}

void ClearArrivalSelection() {
  // PENDING
}

}  // namespace k40::deck
