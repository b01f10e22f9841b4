#include "efb/load_handoff.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void UpdatePayloadFromSim() {
  // PENDING
}

}  // namespace k40::deck
