#include "fbw/sounds/sound_logic.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

void UpdateWipers() {
  // PENDING
}

void UpdateSystemSounds() {
  // PENDING
}

void UpdateFlightDeckSounds() {
  // PENDING
}

}  // namespace k40::fbw
