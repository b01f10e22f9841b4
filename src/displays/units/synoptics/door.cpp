#include "displays/units/synoptics/pages.h"

namespace k40::deck {

void DrawDoorSynoptic(Canvas&) {
  // PENDING
}

}  // namespace k40::deck
