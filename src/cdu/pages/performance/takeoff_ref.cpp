#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawTakeoffRefPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
