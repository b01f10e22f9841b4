#include "displays/nd/minimap_layers.h"

#include "displays/nd/route/route_layers.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawMiniMapTerrain(Canvas& canvas, double radius, double range_nm) {
  // PENDING
}

void DrawMiniMapRoute(Canvas& canvas, Side side, double radius, double range_nm) {
  const NdMapView view = MiniMapView(side, radius, range_nm);
  DrawNdRoute(canvas, view);
  DrawNdHoldingPatterns(canvas, view);
}

void DrawNdAltitudeRangeArc(Canvas& canvas, double units_per_nm) {
  // PENDING
}

void DrawTcasTraffic(Canvas& canvas, double radius, double range_nm) {
  // PENDING
}

}  // namespace k40::deck
