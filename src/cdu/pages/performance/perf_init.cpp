#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawPerfInitPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
