#pragma once

#include "displays/units/window.h"

namespace k40::deck {

// A click on the keys and menus of a half or full-size ND, in the window's own coordinates.
void OnNdWindowClick(DuPoint point, DuWindow window);

}  // namespace k40::deck
