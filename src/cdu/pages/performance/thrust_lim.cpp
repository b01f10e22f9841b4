#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawThrustLimPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
