#include "displays/instruments/hud.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawHud(Canvas& canvas) {
  // PENDING
}

}  // namespace k40::deck
