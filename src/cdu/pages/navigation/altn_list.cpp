#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawAltnListPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
