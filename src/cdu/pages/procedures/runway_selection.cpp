/*
 * The two selectors change no state, and the lookup returns a value-initialised int, which is 0.
 */
#include "cdu/pages/procedures/runway_selection.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void SelectDepartureRunway(int row) {
  // PENDING
}

void SelectArrivalRunway(int row, Side side) {
  // PENDING
}

int FindSelectedArrivalRow() {
  // PENDING
  return {};
}

}  // namespace k40::deck
