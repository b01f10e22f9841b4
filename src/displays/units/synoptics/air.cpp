#include "displays/units/synoptics/pages.h"

namespace k40::deck {

void DrawAirSynoptic(Canvas&) {
  // PENDING
}

}  // namespace k40::deck
