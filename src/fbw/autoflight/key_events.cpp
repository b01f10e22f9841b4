#include "fbw/autoflight/key_events.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

void OnFlightControlKeyEvent(KeyEvent event) {
  // PENDING
}

}  // namespace k40::fbw
