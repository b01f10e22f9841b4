#include "controls/systems/outputs.h"

#include "cdu/cdu.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void UpdateSystemOutputs() {
  // PENDING
  CountDownCduKeyFlashes();
}

}  // namespace k40::deck
