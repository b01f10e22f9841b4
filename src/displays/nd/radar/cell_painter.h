#pragma once

#include "displays/nd/radar/grid.h"
#include "support/canvas.h"

namespace k40::deck {

Color RainColor(Rain level);

// At close range: the cell's underlay as a square, and over it its outline as a rounded blob.
void PaintRadarCell(Canvas& canvas, Rect square, const RadarCell& cell);

}  // namespace k40::deck
