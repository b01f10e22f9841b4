/*
 * Leaves the canvas untouched in each drawing function here, while the two airport questions
 * answer true whatever the view, so a caller that branches on them takes the same path for every
 * map.
 */
#include "displays/nd/display.h"

#include "displays/nd/map/symbology.h"
#include "displays/nd/route/route_layers.h"

namespace k40::deck {

// PENDING
void DrawVsd(Canvas&, DuWindow) {}
void DrawNdDataBlocks(Canvas&, DuWindow) {}
void DrawNdFrame(Canvas&, DuWindow) {}
void DrawNdRoute(Canvas&, const NdMapView&) {}
void DrawNdHoldingPatterns(Canvas&, const NdMapView&) {}
void DrawCompass(Canvas&, const NdMapView&) {}
void DrawMapPointers(Canvas&, const NdMapView&) {}
void DrawPlanAircraft(Canvas&, const NdMapView&) {}
void DrawAirportOrGridBox(Canvas&, const NdMapView&) {}
bool HasAirportMap(const NdMapView&) { return true; }
bool IsMappedAirportNear(const NdMapView&) { return true; }

}  // namespace k40::deck
