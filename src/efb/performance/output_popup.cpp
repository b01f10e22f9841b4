#include "efb/pages.h"

namespace k40::deck {

void DrawEfbOutputPopup(const EfbFrame&) {
  // PENDING
}

void OnOutputPopupTouch(const EfbClick&) {
  // PENDING
}

}  // namespace k40::deck
