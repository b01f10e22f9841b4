#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawLegsPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
