#pragma once

#include "displays/palette.h"
#include "support/side.h"

namespace k40::deck {

// The scales of one picture of the vertical situation display. Its origin lies on the distance axis; up is negative.
struct VsdFrame {
  Side side = Side::Capt;
  bool full_size = false;  // shows two ranges, not one
  double range_nm = 0;
  int altitude_step_ft = 0;  // between two numbers of the scale
  double units_per_ft = 0;
  double units_per_nm = 0;
  Point zero;  // sea level under the aircraft

  double X(double distance_nm) const { return zero.x + distance_nm * units_per_nm; }
  double Y(double altitude_ft) const { return zero.y - altitude_ft * units_per_ft; }
};

inline TextStyle VsdLabel(Color color = White()) { return Bold(11 + config.NdFontSizeAdj, color); }
inline Pen VsdDashedPen(Color color) { return {color, 2, {5, 5}}; }

void DrawVsdTerrainProfile(Canvas& canvas, const VsdFrame& frame);
void DrawVsdRouteProfile(Canvas& canvas, const VsdFrame& frame);

}  // namespace k40::deck
