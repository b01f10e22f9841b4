#include "displays/units/synoptics/pages.h"

namespace k40::deck {

void DrawFctlSynoptic(Canvas&) {
  // PENDING
}

}  // namespace k40::deck
