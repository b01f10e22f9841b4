#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawAltnPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
