#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawSelectWptPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
