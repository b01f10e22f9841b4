#include "fmc/predictions/step_climb.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void ComputeStepClimbPoint() {
  // PENDING
}

}  // namespace k40::deck
