/*
 * Draws the pieces from which the chart plan views are built: fix symbols and their labels,
 * runways, landmarks, the FMC route and the aircraft. Positions go through the plan's projection
 * to become canvas points, and the label methods take a point that is already placed. The
 * functions read the shared flight, route and navigation state but change none of it. Nothing here
 * sorts the layers, so the order of the calls decides what covers what.
 */
#include "efb/charts/plan.h"

#include <algorithm>
#include <array>

#include "common/flight_data.h"
#include "controls/state/autoflight.h"
#include "fmc/guidance_state.h"
#include "fmc/performance_state.h"
#include "navdata/geodesy.h"
#include "navdata/nearby.h"
#include "route/state.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr Color kLandmarkPurple{163, 73, 164};
constexpr double kLandmarkRotationDeg = 4;

// Drawn around the origin with the nose up, since y grows downwards. The last point repeats the
// first, so the line drawn along the outline closes.
constexpr Point kAircraftOutline[] = {
    {0, -11}, {1, -9},  {1, -2},  {8, 2},  {8, 4},  {3, 2},  {1, 2},  {1, 9},  {3, 11},  {3, 12},  {1, 11},  {0, 12},
    {-1, 11}, {-3, 12}, {-3, 11}, {-1, 9}, {-1, 2}, {-3, 2}, {-8, 4}, {-8, 2}, {-1, -2}, {-1, -9}, {0, -11},
};

std::array<Point, 3> FixTriangle(Point at) { return {at + Point{0, -3}, at + Point{3, 3}, at + Point{-3, 3}}; }

void DrawTopPoint(const ChartPlan& plan, LatLon position, const char* label) {
  const Point at = plan.map.Place(position);
  plan.canvas.Text(label, at + Point{-4, -14}, ChartFont(8, ChartGreen()));
  plan.canvas.Ellipse(Rect::Around(at, 3), ChartGreen());
}

// Expects the canvas origin at the aircraft. The rotation lasts only as long as the saved scope,
// so a second line does not start from the first one's direction.
void DrawDirectionLine(Canvas& canvas, double direction, const Pen& pen) {
  const auto scope = canvas.Save();
  canvas.Rotate(direction);
  canvas.Line({0, -9}, {0, -29}, pen);
}

}  // namespace

void ChartPlan::FixName(const std::string& name, Point at, double size) const {
  canvas.Text(name, at + Point{7, -7}, ChartFont(size));
}

void ChartPlan::NavaidLabel(const ChartItem& item, Point at) const {
  if (item.navaid_name == item.ident) return;
  canvas.Text(item.navaid_name, at + Point{4, -14}, ChartFont(8));
  canvas.Text(item.navaid_freq, at + Point{7, 6}, ChartFont(8));
}

// The bars tell the limit: "+" leaves only the lower bar, "-" only the upper one, and a plain
// altitude or a window has both. The window "0800012000B" gives 12000 above 8000.
void ChartPlan::Altitude(const ChartItem& item, Point at) const {
  if (item.alt_text == "---") return;
  // A window is written as two five-digit altitudes and a "B", the lower first.
  const bool is_window = item.alt_text.size() == 11 && item.alt_text.ends_with('B');
  const std::string text =
      is_window ? Format("%d\n%d", LeadingInt(Slice(item.alt_text, 5, 5)), LeadingInt(Slice(item.alt_text, 0, 5)))
                : std::to_string(LeadingInt(item.alt_text));
  // A navaid's frequency is written just below the fix, so the altitude then starts 10 units
  // lower. A window has two lines of text and needs its lower bar 10 units further down.
  const Point top = at + Point{6, item.navaid_freq.empty() ? 4 : 14};
  const Point bottom = top + Point{0, is_window ? 20 : 10};
  canvas.Text(text, top + Point{0, 2}, ChartFont(8));
  if (!Contains(item.alt_text, "+")) Leg(top, top + Point{22, 0});
  if (!Contains(item.alt_text, "-")) Leg(bottom, bottom + Point{22, 0});
}

void DrawChartFixOutline(Canvas& canvas, Point at) {
  const std::array<Point, 3> triangle = FixTriangle(at);
  canvas.Polygon(triangle, ChartInk());
}

void DrawChartFix(Canvas& canvas, Point at) {
  const std::array<Point, 3> triangle = FixTriangle(at);
  canvas.FillPolygon(triangle, ChartPaper());
  canvas.Polygon(triangle, ChartInk());
}

// A runway is listed once from each end. Drawing 09 notes 27 as its far end, so the record for 27
// is skipped and the strip is drawn once. The variation is added to the course because the chart
// has true north up.
void DrawRunwayDiagram(const ChartPlan& plan, const Airport& airport) {
  std::vector<std::string_view> far_ends;
  for (const RunwayRecord& runway : airport.runways) {
    if (std::ranges::count(far_ends, runway.designator) > 0) continue;
    far_ends.push_back(runway.opposite_designator);
    const LatLon end =
        PointFromCourseDistance(runway.pos, runway.course + airport.magvar, runway.length_ft / kFeetPerNm);
    plan.canvas.Line(plan.map.Place(runway.pos), plan.map.Place(end), {UndimmedChartInk(), 2});
  }
}

void DrawChartLandmarks(const ChartPlan& plan) {
  if (!config.DisplayEFBLandmarks) return;
  // A copy, so that the turned projection applies to the landmarks alone and the other layers keep
  // theirs.
  MapProjection map = plan.map;
  map.up = kLandmarkRotationDeg;
  const Color purple = EfbDimmed(kLandmarkPurple);
  for (const Landmark& landmark : nearby.nearby_landmarks) {
    const Point at = map.Place(landmark.pos);
    plan.canvas.FillEllipse(Rect::Around(at, 2), purple);
    plan.canvas.Text(landmark.name, at + Point{7, -3}, ChartFont(6, purple));
  }
}

// An active route is solid magenta, and a route in any other state is taken from the modified legs
// and dashed in cyan.
void DrawChartRouteOverlay(const ChartPlan& plan) {
  if (!config.EfBFPlanOverlay || route.stpos == kNoLeg) return;
  const bool is_active = route.fms_fpln_active == RouteState::Active;
  const RouteLegs& legs = is_active ? route.active_route_legs : route.modified_route_legs;
  const Pen pen = is_active ? Pen{EfbMagenta()} : Pen{EfbCyan(), 1, kDashed};

  Point previous = plan.map.Place(LegAt(legs, 0).pos);
  for (int index = 1; index <= LastIndex(legs); ++index) {
    const RouteLeg& leg = legs[index];
    // A skipped leg leaves the previous point where it was, so the line runs straight from the
    // last drawn fix to the next one.
    if (leg.IsMissedApproach() || !leg.HasPosition()) continue;
    const Point at = plan.map.Place(leg.pos);
    plan.canvas.Line(previous, at, pen);
    plan.canvas.Text(leg.id, at + Point{-4, -14}, ChartFont(8, pen.color));
    DrawChartFix(plan.canvas, at);
    previous = at;
  }
  if (!HasActiveRoute()) return;
  if (!vnav.toc) DrawTopPoint(plan, predictions.toc_pos, "T/C");
  if (!vnav.tod) DrawTopPoint(plan, predictions.tod_pos, "T/D");
}

// Moves the origin to the aircraft first, since the direction lines and the outline are all given
// relative to it.
void DrawChartAircraft(const ChartPlan& plan) {
  Canvas& canvas = plan.canvas;
  const auto scope = canvas.Save();
  canvas.Translate(plan.map.Place(flight.plane_pos));
  DrawDirectionLine(canvas, flight.plane_true_heading, ChartRed());

  const LatMode mode = autoflight.ap_lat_mode;
  const bool follows_path = mode == LatMode::Lnav || mode == LatMode::Loc || mode == LatMode::Fac;
  // The heading bug is left out while the autopilot follows a lateral path, because it does not
  // steer the aircraft then.
  if (!follows_path) DrawDirectionLine(canvas, host_ap.ap_heading_bug, {ChartRed(), 1, kDashed});

  // Turned only after the direction lines, which take their angles from the top of the chart;
  // turning sooner would add the heading to them as well.
  canvas.Rotate(flight.plane_true_heading);
  canvas.FillPolygon(kAircraftOutline, ChartRed());
  canvas.Lines(kAircraftOutline, ChartInk());
}

}  // namespace k40::deck
