#include "displays/units/synoptics/pages.h"

namespace k40::deck {

void DrawGearSynoptic(Canvas&) {
  // PENDING
}

}  // namespace k40::deck
