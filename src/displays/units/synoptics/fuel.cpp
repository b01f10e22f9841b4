#include "displays/units/synoptics/pages.h"

namespace k40::deck {

void DrawFuelSynoptic(Canvas&) {
  // PENDING
}

}  // namespace k40::deck
