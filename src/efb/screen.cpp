#include "efb/screen.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawEfb(Canvas& canvas, Side side) {
  // PENDING
}

}  // namespace k40::deck
