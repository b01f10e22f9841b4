#include "displays/instruments/aux_display.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawAuxDisplay(Canvas& canvas, Half half) {
  // PENDING
}

}  // namespace k40::deck
