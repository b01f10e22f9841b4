#include "displays/units/clicks/dispatch.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void OnDisplayClick(DuPoint point, DisplayUnit unit) {
  // PENDING
}

void OnDisplayUnitMouse(DuPoint point, DisplayUnit unit, bool left_click) {
  // PENDING
}

}  // namespace k40::deck
