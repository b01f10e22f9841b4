#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawApproachRefPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
