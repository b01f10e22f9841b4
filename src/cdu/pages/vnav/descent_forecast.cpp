#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawDescentForecastPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
