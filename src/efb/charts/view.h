// Where a chart is centred, at what range, and where that centre lies on the screen.
#pragma once

#include "efb/charts/state.h"

namespace k40::deck {

// Along one axis: the centre's usual place, which gives way when the procedure reaches further than `reach` from it.
struct PanRule {
  int usual;
  int reach_before;
  int near_edge;  // where such a procedure then begins
  int reach_after;
  int far_edge;  // or ends
};

// What differs between the three chart pages.
struct ChartLayout {
  EfbPage page;
  OpenChart& chart;
  Rect plan;
  double units_per_range;  // a nautical mile is this many units divided by the range
  int smallest_fit;        // the range from which the automatic fit starts
  Size fit;
  int label_room;  // kept free to the right of the procedure
  Point centred_pan;
  PanRule pan_x;
  PanRule pan_y;
  Point airport_title;
  Point procedure_title;
  Point range_readout;
};

const ChartLayout& ChartLayoutOf(EfbPage page);

// Acts on a pending tap, and follows the targets or fits the procedure. The result's last_drawn is the map to draw.
ChartView UpdateChartView(const ChartLayout& layout, LatLon default_centre);

}  // namespace k40::deck
