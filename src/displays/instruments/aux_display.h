#pragma once

#include "displays/units/window.h"
#include "support/canvas.h"

namespace k40::deck {

inline constexpr int kAuxWidth = 182;

// Draws in its own coordinates, x from 0 to kAuxWidth. The half tells on which side the PFD lies.
void DrawAuxDisplay(Canvas& canvas, Half half);

}  // namespace k40::deck
