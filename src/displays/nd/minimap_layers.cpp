#include "displays/nd/minimap_layers.h"

#include <cstdint>
#include <vector>

#include "common/edge.h"
#include "displays/nd/layers/layers.h"
#include "displays/nd/route/route_layers.h"
#include "displays/nd/state.h"
#include "fmc/guidance_state.h"
#include "route/state.h"

namespace k40::deck {
namespace {

// Everything that one side's mini map route can differ in from the other's while the module's state stands still:
// its scale, the side's own selections, and what the route's drawing itself moves or what other maps' drawing moves
// in between (the active leg's From point, the holds). Where it is drawn on the canvas is not among them: the part
// is drawn again from that side's own transform.
struct RouteInputs {
  std::uint64_t changes = 0;  // of the module's state, other than by drawing
  double radius = 0;
  double range_nm = 0;
  NdSettings settings;
  LnavSegment segment;
  std::vector<HoldRecord> holds;

  bool operator==(const RouteInputs&) const = default;
};

RouteInputs InputsOf(Side side, double radius, double range_nm) {
  return {edge.Changes(), radius, range_nm, nd_settings[side], lnav.segment, route.hold_list};
}

// The two PFDs draw the same route on the same small map, in render passes that come one after the other. The second
// side draws the first side's part again when nothing that the drawing reads has changed since then and the first
// side's drawing left it as it found it: then its own drawing would have recorded the same and changed nothing.
struct SharedRoute {
  bool kept = false;
  Side side = Side::Capt;
  RouteInputs inputs;
  CanvasPart part;
};

// Only render passes draw, and all of them hold the module's state lock.
SharedRoute shared_route;

}  // namespace

void DrawMiniMapTerrain(Canvas& canvas, double radius, double range_nm) {
  DrawNdTerrain(canvas, MiniMapView(Side::Capt, radius, range_nm));
}

void DrawMiniMapRoute(Canvas& canvas, Side side, double radius, double range_nm) {
  const NdMapView view = MiniMapView(side, radius, range_nm);
  SharedRoute& shared = shared_route;
  if (!edge.IsDrawing()) {
    DrawNdRoute(canvas, view);
  } else if (RouteInputs inputs = InputsOf(side, radius, range_nm);
             shared.kept && shared.side != side && shared.inputs == inputs) {
    canvas.DrawPart(shared.part);
  } else {
    canvas.StartPart();
    DrawNdRoute(canvas, view);
    canvas.EndPart(shared.part);
    shared.side = side;
    shared.kept = InputsOf(side, radius, range_nm) == inputs;
    shared.inputs = std::move(inputs);
  }
  DrawNdHoldingPatterns(canvas, view);
}

void DrawTcasTraffic(Canvas& canvas, double radius, double range_nm) {
  DrawTcasTraffic(canvas, MiniMapView(Side::Capt, radius, range_nm));
}

}  // namespace k40::deck
