#include "fmc/lnav/leg_geometry.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void ComputeActiveLegGeometry() {
  // PENDING
}

void MeasureActiveLeg() {
  // PENDING
}

bool ActiveWaypointPassed() {
  // PENDING
  return {};
}

}  // namespace k40::deck
