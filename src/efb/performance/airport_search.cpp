#include "efb/pages.h"

namespace k40::deck {

void DrawArptSearchPage(const EfbFrame&) {
  // PENDING
}

void OnArptSearchTouch(const EfbClick&) {
  // PENDING
}

}  // namespace k40::deck
