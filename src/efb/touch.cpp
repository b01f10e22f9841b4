#include "efb/touch.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void OnEfbClick(int x, int y, Side side, EfbTouch mode) {
  // PENDING
}

}  // namespace k40::deck
