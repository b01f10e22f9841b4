#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawStoredPlansPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
