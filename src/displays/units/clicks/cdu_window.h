#pragma once

#include "displays/units/window.h"

namespace k40::deck {

// A click on a CDU picture, in the window's own coordinates. It acts on the CDU of `window.PilotSide()`.
void OnCduWindowClick(DuPoint point, DuWindow window);

}  // namespace k40::deck
