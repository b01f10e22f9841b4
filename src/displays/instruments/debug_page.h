#pragma once

#include "support/canvas.h"

namespace k40::deck {

// The canvas is that of a display unit, already filled black.
void DrawDebugPage(Canvas& canvas);

}  // namespace k40::deck
