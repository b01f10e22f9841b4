#include "displays/units/synoptics/pages.h"

namespace k40::deck {

void DrawHydSynoptic(Canvas&) {
  // PENDING
}

}  // namespace k40::deck
