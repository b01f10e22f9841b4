#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawVnavPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
