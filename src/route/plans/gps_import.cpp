#include "route/plans/gps_import.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void ImportGpsFlightPlan(Side side) {
  // PENDING
}

}  // namespace k40::deck
