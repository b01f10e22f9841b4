#include "displays/nd/layers/layers.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void DrawNdWeatherRadar(Canvas& canvas, const NdMapView& view, DuWindow window) {
  // PENDING
}

void DrawNdTerrain(Canvas& canvas, const NdMapView& view) {
  // PENDING
}

void DrawAirportSurfaceMap(Canvas& canvas, const NdMapView& view) {
  // PENDING
}

void DrawNdVors(Canvas& canvas, const NdMapView& view) {
  // PENDING
}

void DrawNdAirports(Canvas& canvas, const NdMapView& view) {
  // PENDING
}

void DrawNdAlternates(Canvas& canvas, const NdMapView& view) {
  // PENDING
}

void DrawNdWaypoints(Canvas& canvas, const NdMapView& view) {
  // PENDING
}

void DrawNdTunedVors(Canvas& canvas, const NdMapView& view) {
  // PENDING
}

void DrawNdFixInfo(Canvas& canvas, const NdMapView& view) {
  // PENDING
}

void DrawTcasTraffic(Canvas& canvas, const NdMapView& view) {
  // PENDING
}

void DrawNdTrendVector(Canvas& canvas, const NdMapView& view) {
  // PENDING
}

void DrawNdMapCursor(Canvas& canvas, const NdMapView& view, Point pointer) {
  // PENDING
}

}  // namespace k40::deck
