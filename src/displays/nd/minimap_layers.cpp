/*
 * Draws the ND's layers for the mini map by building a MiniMapView for each call and handing it to
 * the ND's own drawing functions. Terrain and traffic use the captain's side, the route the side
 * given.
 */
#include "displays/nd/minimap_layers.h"

#include "displays/nd/layers/layers.h"
#include "displays/nd/route/route_layers.h"
#include "displays/nd/shared_route.h"

namespace k40::deck {

void DrawMiniMapTerrain(Canvas& canvas, double radius, double range_nm) {
  DrawNdTerrain(canvas, MiniMapView(Side::Capt, radius, range_nm));
}

void DrawMiniMapRoute(Canvas& canvas, Side side, double radius, double range_nm) {
  const NdMapView view = MiniMapView(side, radius, range_nm);
  DrawSharedNdRoute(canvas, view);
  DrawNdHoldingPatterns(canvas, view);
}

void DrawTcasTraffic(Canvas& canvas, double radius, double range_nm) {
  DrawTcasTraffic(canvas, MiniMapView(Side::Capt, radius, range_nm));
}

}  // namespace k40::deck
