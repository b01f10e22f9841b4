#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawDepArrIndexPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
