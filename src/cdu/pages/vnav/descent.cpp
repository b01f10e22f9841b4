#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawVnavDescentPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
