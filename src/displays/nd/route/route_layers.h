#pragma once

#include "displays/nd/map/view.h"
#include "support/canvas.h"

namespace k40::deck {

// The active route and the one being edited, with their runways and the points of the vertical profile. It also moves
// the From point of the active leg to the end of the turn that it shows before that leg.
void DrawNdRoute(Canvas& canvas, const NdMapView& view);

// Also brings each hold's leg length and magnetic variation up to date.
void DrawNdHoldingPatterns(Canvas& canvas, const NdMapView& view);

}  // namespace k40::deck
