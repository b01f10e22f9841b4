#include "cdu/pages/pages.h"

namespace k40::deck {

void DrawDeparturesPage(CduScreen&) {
  // PENDING
}

}  // namespace k40::deck
