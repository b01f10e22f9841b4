#include "controls/actions/side_panels.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void OnEfbKey(Side side, int key) {
  // PENDING
}

void OnEfbRedirectKey() {
  // PENDING
}

void OnEfbXfrKey() {
  // PENDING
}

void OnEfbPageUpKey() {
  // PENDING
}

void OnEfbPageDownKey() {
  // PENDING
}

void OnEfbPowerButton(Side side) {
  // PENDING
}

void OnEfbLeftBrightnessKnob(Click click) {
  // PENDING
}

void OnCommCancelKey() {
  // PENDING
}

void ClickChecklistItem(int item) {
  // PENDING
}

void ClickCduKeyFromCockpit(Side side, CduKeyCode key) {
  // PENDING
}

}  // namespace k40::deck
