#pragma once

#include "displays/units/window.h"
#include "support/canvas.h"

namespace k40::deck {

void DrawInfoFormat(Canvas& canvas, DuWindow window);

// A click in the window's own coordinates.
void OnInfoClick(DuPoint point, DuWindow window);

}  // namespace k40::deck
