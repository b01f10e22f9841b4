#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawRteWindPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
