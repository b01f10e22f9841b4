#pragma once

#include "displays/units/window.h"

namespace k40::deck {

// A click on a CDU picture, in the window's own coordinates. It acts on the CDU of `window.PilotSide()`.
void OnCduWindowClick(DuPoint point, DuWindow window);

// Puts the keyboard focus on the default key of the page that the CDU shows.
void PrimeCduPageKey(Side side);

}  // namespace k40::deck
