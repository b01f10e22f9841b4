#include "controls/actions/overhead.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void OnBatteryButton() {
  // PENDING
}

void OnPfcDisconnectSwitch(Click click) {
  // PENDING
}

void OnEngStartSelector(Side engine) {
  // PENDING
}

void ResetLatchedControls() {
  // PENDING
}

void PublishOverheadSwitches() {
  // PENDING
}

}  // namespace k40::deck
