#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawPosReportPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
