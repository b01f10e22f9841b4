#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawVnavClimbPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
