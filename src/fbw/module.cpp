#include "fbw/module.h"

namespace k40::fbw {

void StartFlightControlModule() {
  // PENDING
}

void StopFlightControlModule() {
  // PENDING
}

std::vector<Gauge> FlightControlGauges() {
  // PENDING
  return {};
}

}  // namespace k40::fbw
