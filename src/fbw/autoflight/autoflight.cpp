#include "fbw/autoflight/autoflight.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

void UpdateMcpInputs() {
  // PENDING
}

void UpdateEngagement() {
  // PENDING
}

void UpdateIntegratedApproach() {
  // PENDING
}

void UpdateAutopilotModes() {
  // PENDING
}

void UpdateFlightDirectorModes() {
  // PENDING
}

void UpdateMachChangeover() {
  // PENDING
}

}  // namespace k40::fbw
