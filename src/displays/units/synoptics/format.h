#pragma once

#include "displays/units/window.h"
#include "support/canvas.h"

namespace k40::deck {

// The SYS format: the tab bar, and under it the half's selected page. Both work in the window's own coordinates.
void DrawSynopticPage(Canvas& canvas, DuWindow window);
void OnSynopticTabBarClick(DuPoint point, DuWindow window);

}  // namespace k40::deck
