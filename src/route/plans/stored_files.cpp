#include "route/plans/stored_files.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void ListStoredFlightPlans() {
  // PENDING
}

void ListPanelStates() {
  // PENDING
}

}  // namespace k40::deck
