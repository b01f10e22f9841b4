#include "fmc/step.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void UpdateFlightManagement() {
  // PENDING
}

}  // namespace k40::deck
