#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawRte2Page(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
