#include "displays/nd/display.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawNdMap(Canvas& canvas, DuWindow window) {
  // PENDING
}

void DrawVsd(Canvas& canvas, DuWindow window) {
  // PENDING
}

void DrawNdDataBlocks(Canvas& canvas, DuWindow window) {
  // PENDING
}

void DrawNdMenuBar(Canvas& canvas, DuWindow window) {
  // PENDING
}

void DrawNdFrame(Canvas& canvas, DuWindow window) {
  // PENDING
}

}  // namespace k40::deck
