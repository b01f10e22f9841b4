#include "displays/nd/shared_route.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/check_modes.h"
#include "common/edge.h"
#include "displays/nd/route/route_layers.h"
#include "displays/nd/state.h"
#include "fmc/guidance_state.h"
#include "route/state.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

// Everything that one side's drawing of the route can differ in from the other's while the module's state stands
// still: the map's view, the side's own selections, and what the route's drawing itself moves or what other maps'
// drawing moves in between (the active leg's From point, the holds). Where the map lies on the canvas is not among
// them: the part is drawn again from that side's own transform.
struct RouteInputs {
  std::uint64_t changes = 0;  // of the module's state, other than by drawing
  NdMapView view;             // with the side left out: it only chooses the selections
  NdSettings settings;
  LnavSegment segment;
  std::vector<HoldRecord> holds;

  bool operator==(const RouteInputs&) const = default;
};

RouteInputs InputsOf(const NdMapView& view) {
  RouteInputs inputs{edge.Changes(), view, view.settings(), lnav.segment, route.hold_list};
  inputs.view.side = Side::Capt;
  return inputs;
}

// The last drawing. The other side draws it again when nothing that the drawing reads has changed
// since then, and when that drawing left all of it as it found it: then its own drawing would have recorded the same
// and changed nothing.
struct SharedRoute {
  bool kept = false;
  Side side = Side::Capt;
  RouteInputs inputs;
  CanvasPart part;
};

// Only render passes draw, and all of them hold the module's state lock.
SharedRoute shared_route;
[[maybe_unused]] const bool kept = start_values.Keep(shared_route);

Recording DrawnAlone(const CanvasPart& part) {
  Canvas canvas;
  canvas.Begin({});
  canvas.DrawPart(part);
  return canvas.recording();
}

// Draws the route afresh where the other side's drawing would be replayed, and fails unless the replay would have shown
// the same.
void DrawCheckingReplay(Canvas& canvas, const NdMapView& view, const CanvasPart& replayed) {
  CanvasPart fresh;
  canvas.StartPart();
  DrawNdRoute(canvas, view);
  canvas.EndPart(fresh);
  if (DrawnAlone(fresh) != DrawnAlone(replayed)) {
    throw std::logic_error("the other side's route, replayed, differs from this side's drawing of it");
  }
}

}  // namespace

void DrawSharedNdRoute(Canvas& canvas, const NdMapView& view) {
  if (!edge.IsDrawing()) return DrawNdRoute(canvas, view);
  SharedRoute& shared = shared_route;
  RouteInputs inputs = InputsOf(view);
  if (shared.kept && shared.side != view.side && shared.inputs == inputs) {
    if (check_modes.shared_route) return DrawCheckingReplay(canvas, view, shared.part);
    return canvas.DrawPart(shared.part);
  }
  canvas.StartPart();
  DrawNdRoute(canvas, view);
  canvas.EndPart(shared.part);
  shared.side = view.side;
  shared.kept = InputsOf(view) == inputs;
  shared.inputs = std::move(inputs);
}

}  // namespace k40::deck
