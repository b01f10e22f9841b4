#pragma once

#include "displays/units/window.h"

namespace k40::deck {

// A left click at a point of the unit's whole canvas: hands it to the window under it.
void OnDisplayClick(DuPoint point, DisplayUnit unit);

// Any mouse event on a display unit's gauge: moves the unit's cursor, and dispatches a left click.
void OnDisplayUnitMouse(DuPoint point, DisplayUnit unit, bool left_click);

}  // namespace k40::deck
