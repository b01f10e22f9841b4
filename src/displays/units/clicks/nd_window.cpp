#include "displays/units/clicks/nd_window.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void OnNdWindowClick(DuPoint point, DuWindow window) {
  // PENDING
}

}  // namespace k40::deck
