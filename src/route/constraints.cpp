#include "route/constraints.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

double FindNextConstraintBeforeToc() {
  // PENDING
  return {};
}

double NextConstraintAltitude() {
  // PENDING
  return {};
}

void ClearClimbConstraints(ConstraintsToClear which) {
  // PENDING
}

void ClearDescentConstraints(ConstraintsToClear which) {
  // PENDING
}

}  // namespace k40::deck
