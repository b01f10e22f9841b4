#include "datalink/comm_format.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawCommPage(Canvas& canvas, DuWindow window) {
  // PENDING
}

void OnCommWindowClick(DuPoint point, DuWindow window) {
  // PENDING
}

}  // namespace k40::deck
