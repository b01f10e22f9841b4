#include "displays/instruments/standby.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawStandbyDisplay(Canvas& canvas) {
  // PENDING
}

}  // namespace k40::deck
