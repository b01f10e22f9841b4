#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawRteDataPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
