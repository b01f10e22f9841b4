#pragma once

#include "displays/nd/map/view.h"
#include "support/canvas.h"

namespace k40::deck {

// The layers of the map, from the lowest. Each draws with the map origin at (0, 0), inside the clip in force, and
// leaves transform and clip as it found them. The caller decides whether a layer is shown.
void DrawNdWeatherRadar(Canvas& canvas, const NdMapView& view);
void DrawNdTerrain(Canvas& canvas, const NdMapView& view);
void DrawAirportSurfaceMap(Canvas& canvas, const NdMapView& view);
void DrawNdVors(Canvas& canvas, const NdMapView& view);
void DrawNdAirports(Canvas& canvas, const NdMapView& view);
void DrawNdAlternates(Canvas& canvas, const NdMapView& view);
void DrawNdWaypoints(Canvas& canvas, const NdMapView& view);
void DrawNdTunedVors(Canvas& canvas, const NdMapView& view);
void DrawNdFixInfo(Canvas& canvas, const NdMapView& view);
void DrawTcasTraffic(Canvas& canvas, const NdMapView& view);
void DrawNdTrendVector(Canvas& canvas, const NdMapView& view);
void DrawNdMapCursor(Canvas& canvas, const NdMapView& view, Point pointer);  // from the map origin

}  // namespace k40::deck
