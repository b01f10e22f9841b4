#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawPosInitPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
