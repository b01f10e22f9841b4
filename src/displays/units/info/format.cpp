#include "displays/units/info/format.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawInfoFormat(Canvas& canvas, DuWindow window) {
  // PENDING
}

void OnInfoClick(DuPoint point, DuWindow window) {
  // PENDING
}

}  // namespace k40::deck
