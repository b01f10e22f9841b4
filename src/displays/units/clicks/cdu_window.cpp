#include "displays/units/clicks/cdu_window.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void OnCduWindowClick(DuPoint point, DuWindow window) {
  // PENDING
}

}  // namespace k40::deck
