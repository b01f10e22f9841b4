/*
 * Draws a racetrack on the map for each hold whose leg lies on the route, turned to its inbound
 * course and scaled by its leg distance.
 */
#include "displays/nd/route/missed_approach.h"
#include "displays/nd/route/route_layers.h"
#include "displays/palette.h"
#include "fmc/lnav/holding.h"
#include "route/state.h"

namespace k40::deck {
namespace {

constexpr double kLengthInLegs = 1.5;

bool IsPending(const HoldRecord& hold) { return !HasActiveRoute() || hold.leg > 0; }

// A positive `leg` counts in the modified route. Otherwise `active_leg` counts in the active
// route, or in the modified one while none is active.
bool LiesOnRoute(const HoldRecord& hold) {
  if (hold.leg > 0) return hold.leg <= ModifiedLegCount();
  return hold.active_leg > 0 && hold.active_leg <= (HasActiveRoute() ? FpCnt() : ModifiedLegCount());
}

Pen PenOf(const HoldRecord& hold) {
  if (IsPending(hold)) return {nominal::kCyan, 1, kDashed};
  return {IsMissedApproachAhead(hold.active_leg) ? Cyan() : Magenta(), 2};
}

// The fix lies at (0, 0), and the inbound leg comes up to it from below.
void DrawRacetrack(Canvas& canvas, const HoldRecord& hold, double length) {
  const Pen pen = PenOf(hold);
  const bool right = hold.turn_dir == HoldTurn::Right;
  const double width = (IsPending(hold) ? 0.5 : 0.57) * length;
  const double outbound_x = right ? width : -width;
  // The sides overlap the arcs' ends, so no gap shows. At length 100 they run from -20 to 80,
  // while the arcs end at -17.5 and at 78.5, or 73.5 for left turns.
  for (const double x : {0.0, outbound_x}) canvas.Line({x, -0.2 * length}, {x, 0.8 * length}, pen);

  const Rect turn{right ? 0 : -width, 0, width, 0.25 * length};
  canvas.Arc(turn.Moved({0, -0.3 * length}), 180, 180, pen);
  canvas.Arc(turn.Moved({0, (right ? 0.66 : 0.61) * length}), 0, 180, pen);
}

}  // namespace

void DrawNdHoldingPatterns(Canvas& canvas, const NdMapView& view) {
  for (HoldRecord& hold : route.hold_list) {
    if (!LiesOnRoute(hold)) continue;
    RefreshHold(hold);
    const auto scope = canvas.Save();
    canvas.Translate(view.Place(hold.pattern[0].pos));
    // Magnetic course to true, then relative to the map's up: 90 + 5 - 30 turns it by 65 degrees.
    canvas.Rotate(hold.inbd_crs + hold.mag_var - view.projection.up);
    DrawRacetrack(canvas, hold, kLengthInLegs * hold.leg_dist * view.projection.units_per_nm);
  }
}

}  // namespace k40::deck
