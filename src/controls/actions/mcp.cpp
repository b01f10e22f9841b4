#include "controls/actions/mcp.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void OnAutopilotDisengageBar() {
  // PENDING
}

void ApplyAltitudeIntervention(int altitude_ft) {
  // PENDING
}

void ApplyAutoStepClimb() {
  // PENDING
}

}  // namespace k40::deck
