#include "fmc/reposition.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

RepositionFuel ComputeRepositionFuel(LatLon position, double distance_nm, double speed_kt, double destination_fuel_lb) {
  // PENDING
  return {};
}

void AdvanceClockForReposition(double distance_nm, double speed_kt) {
  // PENDING
}

}  // namespace k40::deck
