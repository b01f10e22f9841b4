#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawPosRefPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
