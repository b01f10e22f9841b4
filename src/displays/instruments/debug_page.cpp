#include "displays/instruments/debug_page.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawDebugPage(Canvas& canvas) {
  // PENDING
}

}  // namespace k40::deck
