#include "displays/units/synoptics/pages.h"

namespace k40::deck {

void DrawEfisDspPage(Canvas&) {
  // PENDING
}

}  // namespace k40::deck
