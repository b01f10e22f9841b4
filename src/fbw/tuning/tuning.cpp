#include "fbw/tuning/tuning.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

void UpdateTransponderLink() {
  // PENDING
}

void ProcessTcpKeys() {
  // PENDING
}

void UpdateTcpTimers() {
  // PENDING
}

void UpdateTcpPowerUp() {
  // PENDING
}

}  // namespace k40::fbw
