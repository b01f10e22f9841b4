#include "displays/instruments/pfd.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawPfd(Canvas& canvas, DuWindow window, bool compact) {
  // PENDING
}

}  // namespace k40::deck
