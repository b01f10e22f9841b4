#pragma once

#include <vector>

#include "displays/nd/map/view.h"
#include "support/canvas.h"

namespace k40::deck {

// The fixed symbols of the map. Each group draws around the map origin and sets its own clips.

// Under the layers: the compass or the PLAN circles, the track line and the VSD's swath.
void DrawCompass(Canvas& canvas, const NdMapView& view);
// Where the compass rose's numbers stand, about the map origin: a label of the layers keeps off them.
std::vector<Rect> RoseNumberBoxes(const NdMapView& view);

// Over the layers of a MAP: range marks, bearing pointers, the aircraft, the selected and the present heading.
void DrawMapPointers(Canvas& canvas, const NdMapView& view);

void DrawPlanAircraft(Canvas& canvas, const NdMapView& view);

// The identifier of the airport whose surface is shown or, near the pole, the grid heading.
void DrawAirportOrGridBox(Canvas& canvas, const NdMapView& view);

// The range is short enough for the airport map, and an airport is loaded for it.
bool HasAirportMap(const NdMapView& view);
bool IsMappedAirportNear(const NdMapView& view);

}  // namespace k40::deck
