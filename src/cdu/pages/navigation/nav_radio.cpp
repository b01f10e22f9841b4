#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawNavRadioPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
