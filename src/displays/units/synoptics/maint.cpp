#include "displays/units/synoptics/pages.h"

namespace k40::deck {

void DrawMaintPage(Canvas&) {
  // PENDING
}

}  // namespace k40::deck
