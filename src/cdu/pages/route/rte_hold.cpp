#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawRteHoldPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
