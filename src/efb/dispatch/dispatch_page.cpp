#include "efb/pages.h"

namespace k40::deck {

void DrawDispatchPage(const EfbFrame&) {
  // PENDING
}

void OnDispatchPageTouch(const EfbClick&) {
  // PENDING
}

}  // namespace k40::deck
