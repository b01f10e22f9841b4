#include "cdu/pc_keyboard.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void PollKeyboardEntry() {
  // PENDING
}

void ToggleCduKeyboardCapture(Side side) {
  // PENDING
}

void ReleaseKeyboardDevice() {
  // PENDING
}

CduNavCommand TakeCduNavCommand() {
  // PENDING
  return {};
}

}  // namespace k40::deck
