#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawProgressPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
