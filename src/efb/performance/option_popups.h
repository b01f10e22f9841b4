#pragma once

#include "efb/frame.h"

namespace k40::deck {

// Opens or closes this popup, unless another one is open.
void ToggleEfbPopup(EfbPopup popup);

// Both pass over an open popup that does not belong to `page`.
void DrawEfbOptionPopup(const EfbFrame& frame, EfbPage page);
void OnEfbOptionPopupTouch(const EfbClick& click, EfbPage page);

}  // namespace k40::deck
