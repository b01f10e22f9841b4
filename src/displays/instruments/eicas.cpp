#include "displays/instruments/eicas.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawEicas(Canvas& canvas) {
  // PENDING
}

}  // namespace k40::deck
