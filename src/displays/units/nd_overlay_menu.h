#pragma once

#include "displays/units/window.h"
#include "support/canvas.h"

namespace k40::deck {

// The list of layers and options that the MENU key opens over an ND, in the window's own coordinates.
void DrawNdOverlayMenu(Canvas& canvas, DuWindow window);
void OnNdOverlayMenuClick(DuPoint point, DuWindow window);

}  // namespace k40::deck
