#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawVnavCruisePage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
