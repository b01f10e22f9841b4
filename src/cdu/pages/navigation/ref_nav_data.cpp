#include "cdu/pages/navigation/ref_nav_data.h"

#include "cdu/pages/pages.h"

namespace k40::deck {

void SelectNavdataRecord(int) {
  // PENDING
}

void DrawRefNavDataPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
