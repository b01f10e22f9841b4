#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawIdentPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
