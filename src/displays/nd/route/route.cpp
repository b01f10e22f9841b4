/*
 * Draws the route layer of the navigation display for one map view, in map units that the view
 * turns positions into. One entry function decides from the shared route, LNAV, VNAV and
 * configuration state which parts apply, and calls their drawing functions in a fixed order. The
 * active route's legs go before its waypoints, because the legs record the places where the
 * waypoint stars then stand. The diagnostic lines and the VNAV markers are drawn here directly.
 */
#include <algorithm>
#include <optional>
#include <string_view>

#include "displays/nd/map/symbology.h"
#include "displays/nd/route/parts.h"
#include "displays/nd/route/route_layers.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr double kLongestRunwayRangeNm = 40;
constexpr double kHoldAimNm = 2;
constexpr Color kDiagnosticYellow{255, 255, 0};
constexpr Color kJoinGreen{91, 229, 167};

// A diagnostic: the legs without their turns.
void DrawDirectLines(Canvas& canvas, const NdMapView& view) {
  const int first = FirstMapLeg();
  for (const RouteStretch& stretch : WalkRoute(route.active_route_legs, ActiveLeg(first).pos, first + 1, FpCnt())) {
    // The active leg starts where LNAV's current segment starts, which need not be the previous
    // waypoint.
    const LatLon from = stretch.leg == route.stpos ? lnav.segment.from : stretch.from;
    canvas.Line(view.Place(from), view.Place(stretch.to), {Dimmed(kDiagnosticYellow), 1, kDashed});
  }
}

// In a holding pattern the aim is a point 2 NM ahead of the aircraft on the hold heading, with the
// variation added to make it true: 350 and 15 give 365, wrapped to 5. The empty check must come
// before front() is read.
LatLon AimPoint() {
  if (!holding.InPattern() || route.hold_list.empty()) return lnav.lnav_aim;
  const double course = Wrap360(holding.hold_heading_display + route.hold_list.front().mag_var);
  return PointFromCourseDistance(flight.plane_pos, course, kHoldAimNm);
}

// A diagnostic: where LNAV steers.
void DrawAimingLines(Canvas& canvas, const NdMapView& view) {
  const Point aircraft = view.Place(flight.plane_pos);
  const Pen aim{Dimmed(kDiagnosticYellow), 2};
  // While LNAV is joining, the join point gets its own line and ring; the line to the aim point is
  // drawn either way.
  if (lnav.lnav_init_mode) {
    const Point join = view.Place(lnav.lnav_join_trk_pos);
    canvas.Line(aircraft, join, {Dimmed(kJoinGreen), 2});
    canvas.Ellipse(Rect::Around(join, 5), aim);
  }
  canvas.Line(aircraft, view.Place(AimPoint()), aim);
}

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool Overlap(Rect a, Rect b) { return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom(); }

// The label stands right of its dot, or left of it where the right would cover a number of the compass rose.
Point VnavLabelCorner(const NdMapView& view, Point dot, std::string_view label) {
  constexpr double kSize = 9;
  // The width is an estimate from the character count: three characters at size 9 give 16.2 units,
  // so the left corner lies 24.2 left of the dot and keeps the same gap of 8.
  const double width = 0.6 * kSize * static_cast<double>(label.size());
  const Point right = dot + Point{8, -7};
  const Point left = dot + Point{-8 - width, -7};
  const auto clear = [&](Point corner) {
    return std::ranges::none_of(RoseNumberBoxes(view), [&](Rect number) {
      return Overlap({corner.x, corner.y, width, kSize}, number);
    });
  };
  // Where both sides are blocked, the label stays right.
  return clear(right) || !clear(left) ? right : left;
}

void DrawNdVnavMarkers(Canvas& canvas, const NdMapView& view) {
  if (route.bod_pos > FpCnt() || perf.cruise_alt <= 0) return;
  const auto mark = [&](const char* text, LatLon position) {
    const Point at = view.Place(position);
    canvas.Text(text, VnavLabelCorner(view, at, text), Bold(9, nominal::kGreen));
    canvas.Ellipse({at.x - 3, at.y - 4, 6, 6}, nominal::kGreen);
  };
  if (!vnav.toc) mark("T/C", predictions.toc_pos);
  // A latitude of zero means there is no step to mark.
  if (predictions.step_pos.lat != 0) mark("S/C", predictions.step_pos);
  if (!vnav.init_tod) mark("T/D", predictions.tod_pos);
}

bool ShowsModifiedRoute() {
  return ModifiedLegCount() > 0 && (route.fms_fpln_active == RouteState::Entered || RouteAwaitsExec());
}

bool ShowsRunways(const NdMapView& view) {
  const bool has_route = FpCnt() > 0 || ModifiedLegCount() > 0;
  return has_route && view.range_nm >= config.MinExtRwyRange && view.range_nm <= kLongestRunwayRangeNm;
}

// Where each map placed the active route's waypoints, kept for its storage. Only render passes draw, and all of them
// hold the module's state lock.
WaypointPlaces waypoint_places;
[[maybe_unused]] const bool places_kept = start_values.Keep(waypoint_places);

}  // namespace

void DrawNdRoute(Canvas& canvas, const NdMapView& view) {
  if (HasActiveRoute() && HasActiveLeg()) {
    if (config.DrawDirectRteLines) DrawDirectLines(canvas, view);
    WaypointPlaces& places = waypoint_places;
    places.Restart(Count(route.active_route_legs));
    // Holds references to this view's projection and to the legs, so it must not outlive this
    // pass.
    std::optional<NearbyPlaces> nearby;
    DrawActiveLegs(canvas, view, places, nearby);
    DrawActiveWaypoints(canvas, view, places, nearby);
  }
  if (ShowsModifiedRoute()) {
    DrawModifiedLegs(canvas, view);
    DrawModifiedWaypoints(canvas, view);
  }
  if (ShowsRunways(view)) DrawNdRunwayCenterlines(canvas, view.projection);
  DrawRouteAirports(canvas, view);
  // What follows needs an active leg; the parts above can be drawn without one.
  if (!HasActiveLeg()) return;
  if (config.DrawLnavAimingPoint && lnav.lnav_engaged) DrawAimingLines(canvas, view);
  if (!view.IsPlan()) DrawNdVnavMarkers(canvas, view);
}

}  // namespace k40::deck
