#pragma once

#include "support/canvas.h"

namespace k40::deck {

// Draws in the half's own coordinates.
void DrawEicas(Canvas& canvas);

}  // namespace k40::deck
