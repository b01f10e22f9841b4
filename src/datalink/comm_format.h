#pragma once

#include "displays/units/window.h"
#include "support/canvas.h"

namespace k40::deck {

// The COMM format of a display unit. Both work in the window's own coordinates.
void DrawCommPage(Canvas& canvas, DuWindow window);
void OnCommWindowClick(DuPoint point, DuWindow window);

}  // namespace k40::deck
