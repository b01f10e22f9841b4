#include "efb/pages.h"

namespace k40::deck {

void DrawEfbTakeoffPage(const EfbFrame&) {
  // PENDING
}

void OnTakeoffPageTouch(const EfbClick&) {
  // PENDING
}

}  // namespace k40::deck
