#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawStoredPanelsPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
