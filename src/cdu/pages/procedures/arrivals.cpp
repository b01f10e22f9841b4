#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawArrivalsPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
