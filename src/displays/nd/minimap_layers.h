#pragma once

#include "support/canvas.h"
#include "support/side.h"

namespace k40::deck {

// The ND's layers as the PFD's mini map uses them: track up, around an aircraft at the canvas's origin.
void DrawMiniMapTerrain(Canvas& canvas, double radius, double range_nm);
void DrawMiniMapRoute(Canvas& canvas, Side side, double radius, double range_nm);  // with its holding patterns
void DrawNdAltitudeRangeArc(Canvas& canvas, double units_per_nm);
void DrawTcasTraffic(Canvas& canvas, double radius, double range_nm);

}  // namespace k40::deck
