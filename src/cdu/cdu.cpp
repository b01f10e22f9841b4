#include "cdu/cdu.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawCdu(Canvas& canvas, Side side, DuPoint cursor) {
  // PENDING
}

void ClickCdu(Side side, DuPoint point) {
  // PENDING
}

void PressCduKey(Side side, CduKeyCode key) {
  // PENDING
}

void PrimeCduPageKey(Side side) {
  // PENDING
}

void CountDownCduKeyFlashes() {
  // PENDING
}

}  // namespace k40::deck
