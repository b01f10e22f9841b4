#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawAnnouncementStatusPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
