#pragma once

#include "displays/nd/radar/grid.h"

namespace k40::deck {

// Rounds a cell's edge and grades its border by what lies around it. Repeated passes refine the picture.
void ShapeRadarCell(RadarGrid& grid, int row, int column);

// Closes a gap at the edge of an area of rain.
void FillRadarGap(RadarGrid& grid, int row, int column);

}  // namespace k40::deck
