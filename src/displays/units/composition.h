#pragma once

#include "displays/units/window.h"
#include "support/canvas.h"

namespace k40::deck {

// One frame of a display unit, from its content code. The canvas is 564 by 424 units.
void DrawDisplayUnit(Canvas& canvas, DisplayUnit unit);

}  // namespace k40::deck
