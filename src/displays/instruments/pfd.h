#pragma once

#include "displays/units/window.h"
#include "support/canvas.h"

namespace k40::deck {

// The PFD is wider than a half, so these three draw in the coordinates of the whole unit. `compact` is the narrow
// placement left of a multifunction format. Only an outboard unit follows a pilot's EFIS selections.
void DrawPfd(Canvas& canvas, DuWindow window, bool compact);
void DrawPfdMiniMap(Canvas& canvas, DuWindow window, bool compact);
void DrawPfdMiniMapLabels(Canvas& canvas, DuWindow window, bool compact);

}  // namespace k40::deck
