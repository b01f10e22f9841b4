#include "efb/performance/letter_pad.h"

namespace k40::deck {

void DrawEfbLetterPad(const EfbFrame&) {
  // PENDING
}

void OnEfbKeyboardTouch(const EfbClick&) {
  // PENDING
}

}  // namespace k40::deck
