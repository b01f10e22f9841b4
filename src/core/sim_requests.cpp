#include "core/sim_requests.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void RequestFuel(const FuelRequest& fuel) {
  // PENDING
}

void RequestPayload(const PayloadRequest& payload) {
  // PENDING
}

void RequestReposition(const RepositionRequest& target) {
  // PENDING
}

void RequestFlightAutosave() {
  // PENDING
}

}  // namespace k40::deck
