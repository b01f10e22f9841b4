#include "fbw/thrust/thrust.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

void UpdateThrustLimits() {
  // PENDING
}

void UpdateThrottles() {
  // PENDING
}

void UpdateEngineModel() {
  // PENDING
}

}  // namespace k40::fbw
