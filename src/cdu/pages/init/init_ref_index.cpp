#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawInitRefIndexPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
