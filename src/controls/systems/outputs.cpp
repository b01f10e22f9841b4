#include "controls/systems/outputs.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void UpdateSystemOutputs() {
  // PENDING
}

}  // namespace k40::deck
