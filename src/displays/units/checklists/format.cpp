#include "displays/units/checklists/format.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawChecklistFormat(Canvas& canvas, DuWindow window) {
  // PENDING
}

void OnChecklistClick(DuPoint point) {
  // PENDING
}

void UpdateNextNormalChecklist() {
  // PENDING
}

}  // namespace k40::deck
