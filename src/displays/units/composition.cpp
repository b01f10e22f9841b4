#include "displays/units/composition.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawDisplayUnit(Canvas& canvas, DisplayUnit unit) {
  // PENDING
}

}  // namespace k40::deck
