#include "efb/pages.h"

namespace k40::deck {

void DrawEfbLandingPage(const EfbFrame&) {
  // PENDING
}

void OnLandingPageTouch(const EfbClick&) {
  // PENDING
}

}  // namespace k40::deck
