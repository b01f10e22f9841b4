#include "displays/nd/display.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawNdMenuBar(Canvas& canvas, DuWindow window) {
  // PENDING: the pointer frames of all keys, in both halves, are drawn by DrawNdFrame
}

}  // namespace k40::deck
