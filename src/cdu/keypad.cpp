#include "cdu/keypad.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void OnFmcKey(Side side, char key) {
  // PENDING
}

void OnFmcExecKey(Side side) {
  // PENDING
}

std::span<const KeypadKey> KeypadKeys() {
  // PENDING
  return {};
}

}  // namespace k40::deck
