#pragma once

#include "displays/units/window.h"
#include "support/canvas.h"

namespace k40::deck {

// The navigation display of `window.PilotSide()`, half or full size, in the window's own coordinates. The composition
// calls these in this order, and draws the overlay menu itself between the last two.
void DrawNdMap(Canvas& canvas, DuWindow window);
void DrawVsd(Canvas& canvas, DuWindow window);  // called only in MAP mode with VSD selected
void DrawNdDataBlocks(Canvas& canvas, DuWindow window);
void DrawNdMenuBar(Canvas& canvas, DuWindow window);
void DrawNdFrame(Canvas& canvas, DuWindow window);

}  // namespace k40::deck
