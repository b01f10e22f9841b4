#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawRtePage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
