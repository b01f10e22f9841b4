#include "fbw/systems/view.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

void UpdateCockpitCursor() {
  // PENDING
}

void UpdateViewPosition() {
  // PENDING
}

void UpdateViewVolumes() {
  // PENDING
}

}  // namespace k40::fbw
