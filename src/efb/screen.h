#pragma once

#include "support/canvas.h"
#include "support/side.h"

namespace k40::deck {

// Takes that side's pending key and draws the current page, or nothing while unpowered. The canvas arrives cleared and
// scaled to kEfbWidth by kEfbHeight.
void DrawEfb(Canvas& canvas, Side side);

}  // namespace k40::deck
