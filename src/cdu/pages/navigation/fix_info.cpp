#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawFixInfoPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
