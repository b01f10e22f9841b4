/*
 * Draws the approach chart: header boxes, a plan view with the legs, and a side view of the final
 * approach with the aircraft in it. DrawApproachChart finds the runway's threshold, which is the
 * default centre of the plan view and the origin of the profile. DrawChartPlanView calls
 * DrawApproach back once its canvas is clipped and panned. Plan and profile both read the
 * approach's items from efb_charts, in flying order, so the last two give the final course.
 */
#include <algorithm>
#include <cmath>

#include "common/flight_data.h"
#include "efb/charts.h"
#include "efb/charts/chart_page.h"
#include "efb/pages.h"
#include "fmc/headings.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::string_view kLocalizerApproaches[] = {"ILS", "LOC", "LDA"};
constexpr std::string_view kLabelledRoles[] = {"IAF", "IF", "FAF"};
constexpr Color kFeatherGrey{200, 200, 200};
constexpr double kFeatherNm = 10;
constexpr double kFeatherHalfAngleDeg = 4;

constexpr int kProfileBaseline = 425;
// 13 NM take 200 units, so a fix 6.5 NM out lies 100 units from the threshold.
constexpr double kProfileUnitsPerNm = 200.0 / 13;
// Heights are on a scale of their own: 3000 ft above the airport rise 31.8 units.
constexpr double kProfileUnitsPerFoot = 0.0106;
// Its nose, at the origin, points left.
constexpr Point kAircraftSideView[] = {{0, 0}, {3, -1}, {19, -1}, {23, -5}, {22, 0}, {17, 1}, {3, 1}};
constexpr Point kSideViewNose{-4, 0};

struct HeaderBox {
  const char* label;
  int label_x;
  std::string value;
  int value_x;
};

// Five boxes of 68 fill a row of 340. The text positions are measured from the edge of the page
// and not from the box, so a box that moves needs new ones.
void DrawHeaderRow(Canvas& canvas, int top, std::initializer_list<HeaderBox> boxes) {
  constexpr int kBoxWidth = 68;
  int left = 0;
  for (const HeaderBox& box : boxes) {
    canvas.Rectangle({left, top, kBoxWidth, 25}, ChartInk());
    canvas.Text(box.label, {box.label_x, top + 5}, ChartFont(6));
    canvas.Text(box.value, {box.value_x, top + 15}, ChartFont(7));
    left += kBoxWidth;
  }
}

void DrawHeader(Canvas& canvas, const ApproachChartHeader& header) {
  DrawHeaderRow(canvas, 20,
                {{"ATIS", 27, header.atis, 22},
                 {"Approach", 90, header.approach, 90},
                 {"Tower", 161, header.tower, 158},
                 {"Ground", 228, header.ground, 227},
                 {"Clearance", 293, header.clearance, 294}});
  DrawHeaderRow(canvas, 45,
                {{"LOC ", 25, Format("%.2f", header.localizer_mhz), 24},
                 {"Final App Crs", 85, Format("%03.0f", header.final_course), 100},
                 {"FAF Alt", 158, header.map_altitude_text + " (0)", 154},
                 {"DA (H)", 230, "", 230},
                 {"Apt Elev", 296, Format("%.0f", header.elevation_ft), 299}});
  canvas.Rectangle({0, 70, 340, 25}, ChartInk());
}

// The range rings, and the feather that points along the final approach.
void DrawLocalizer(const ChartPlan& plan, const ChartItem& before_last, const ChartItem& last) {
  Canvas& canvas = plan.canvas;
  const Point tip = plan.Place(last);
  const double length = kFeatherNm * plan.map.units_per_nm;
  canvas.FillEllipse({tip.x, tip.y, 10, 10}, ChartRed());
  // Rings at 10 and 20 NM around the last fix.
  for (const double radius : {length, 2 * length}) canvas.Ellipse(Rect::Around(tip, radius), {EfbGrey(), 2});

  // Points from the last fix back to the one before it, so the feather opens towards arriving
  // aircraft. Its sides lie 4 degrees off this course and run 10 units past the middle, which
  // makes the notch: for 90 degrees the shaded side runs at 86 and the open one at 94.
  const double outbound = TrueCourse(last.position, before_last.position);
  const Point shaded_end = OffsetPointByBearing(tip, length + 10, outbound - kFeatherHalfAngleDeg, 0);
  const Point notch = OffsetPointByBearing(tip, length, outbound, 0);
  const Point open_end = OffsetPointByBearing(tip, length + 10, outbound + kFeatherHalfAngleDeg, 0);
  canvas.Lines({tip, open_end, notch}, ChartInk());
  canvas.FillPolygon({tip, shaded_end, notch}, EfbDimmed(kFeatherGrey));
  canvas.Polygon({tip, shaded_end, notch}, ChartInk());
}

void DrawApproach(const ChartPlan& plan) {
  const std::vector<ChartItem>& items = efb_charts.approach.items;
  const bool has_localizer = std::ranges::count(kLocalizerApproaches, Slice(efb_charts.approach.entry.kind, 0, 3)) > 0;
  // Two items are needed for a direction; with fewer, end()[-2] would reach outside the list.
  if (has_localizer && items.size() >= 2) DrawLocalizer(plan, items.end()[-2], items.back());

  // The first item without a transition begins the part that all transitions share. It is end() if
  // there is no such item.
  const auto first_final = std::ranges::find(items, "", &ChartItem::transition);
  for (auto item = items.begin(); item != items.end(); ++item) {
    const Point at = plan.Place(*item);
    const bool shows_role = std::ranges::count(kLabelledRoles, item->role) > 0;
    plan.FixName(shows_role ? item->ident + " (" + item->role + ")" : item->ident, at, 9);
    plan.NavaidLabel(*item, at);
    if (item->navaid_name != item->ident && item->role != "MAP") plan.Altitude(*item, at);

    if (item == items.begin()) continue;
    // Transitions stand one after another in the list, and the end of one must not be joined to
    // the start of the next. With A, A, B, B and then the shared part, the leg from the second to
    // the third item is left out, while the last B is joined to the shared part.
    const bool starts_transition =
        first_final != items.end() && item < first_final && item->transition != item[-1].transition;
    if (!starts_transition) plan.Leg(plan.Place(item[-1]), at);
  }
  // A second pass, so that the symbols lie on top of the legs and labels.
  for (const ChartItem& item : items) DrawChartFix(plan.canvas, plan.Place(item));
}

// The canvas's origin is the threshold. `outward` is 1 when the approach lies to its right, and -1 to its left.
void DrawProfileFixes(Canvas& canvas, LatLon threshold, int outward) {
  const std::vector<ChartItem>& items = efb_charts.approach.items;
  Point previous;
  // Goes outward from the runway and stops at the first fix that belongs to a transition.
  for (auto item = items.rbegin(); item != items.rend() && item->transition.empty(); ++item) {
    const double height_ft = LeadingNumber(item->alt_text) - efb_charts.efb_approach_header.elevation_ft;
    const double distance_nm = DistanceNm(threshold, item->position);
    // Heights are negated because y grows downwards. With `outward` 1, a fix 6 NM out and 2000 ft
    // above the airport lands at about (92.3, -21.2).
    const Point at{outward * distance_nm * kProfileUnitsPerNm, -height_ft * kProfileUnitsPerFoot};
    canvas.Line(previous, at, ChartInk());
    canvas.Text(item->ident, at + Point{-8, -10}, ChartFont(8));
    canvas.Line({at.x, 0}, at, {ChartInk(), 1, kDashed});
    DrawChartFix(canvas, at);
    canvas.Text(item->alt_text + "'", at + Point{6, 3}, ChartFont(8));
    canvas.Text(Format("(%.0f)", height_ft), at + Point{6, 10}, ChartFont(6));
    canvas.Text(Format("%0.1f", distance_nm), {at.x - 6, 5}, ChartFont(8));
    previous = at;
  }
}

void DrawProfileAircraft(Canvas& canvas, LatLon threshold, int outward) {
  const auto [distance_nm, course] = GreatCircleDistanceCourse(flight.plane_pos, threshold);
  const double height_ft = flight.plane_alt - efb_charts.efb_approach_header.elevation_ft;
  // The side follows from the aircraft's own bearing to the threshold, not from `outward`, so an
  // aircraft beyond the runway appears on the far side. A course below 180 means that it is to the
  // west, hence left.
  canvas.Translate({(course < 180 ? -1 : 1) * distance_nm * kProfileUnitsPerNm, -height_ft * kProfileUnitsPerFoot});
  canvas.Translate(kSideViewNose);
  // Turns the nose to the right for an eastward landing. It stands before the rotation so that the
  // pitch is mirrored together with the shape.
  canvas.Scale(outward, 1);
  canvas.Rotate(-flight.plane_pitch);
  canvas.FillPolygon(kAircraftSideView, ChartRed());
}

// West is on the left, as in the plan view.
void DrawProfile(Canvas& canvas, LatLon threshold) {
  const std::vector<ChartItem>& items = efb_charts.approach.items;
  const double final_course = items.size() >= 2 ? TrueCourse(items.end()[-2].position, items.back().position)
                                                : efb_charts.efb_approach_header.final_course;
  // A westward landing comes from the east, so the threshold goes to x 55 and leaves room on its
  // right. For a course of 160 it goes to 300, with the approach on its left.
  const bool lands_westward = final_course >= 180;
  canvas.Line({0, kProfileBaseline}, {kEfbWidth, kProfileBaseline}, ChartInk());

  const auto scope = canvas.Save();
  canvas.Translate({lands_westward ? 55 : 300, kProfileBaseline});
  // The runway extends 30 units from the threshold, away from the approach.
  canvas.FillRectangle({lands_westward ? -30 : 0, -3, 30, 3}, ChartInk());
  DrawProfileFixes(canvas, threshold, lands_westward ? 1 : -1);
  DrawProfileAircraft(canvas, threshold, lands_westward ? 1 : -1);
}

}  // namespace

void DrawApproachChart(const EfbFrame& frame) {
  const ChartLayout& layout = ChartLayoutOf(EfbPage::ApproachChart);
  const Airport& destination = airports.efb_arrival_airport;
  // Without an arrival airport nothing is painted. When BeginChartPage returns false it has
  // already filled the page, and the drawing ends there.
  if (destination.icao.empty() || !BeginChartPage(frame, layout)) return;

  const ChartFileEntry& entry = layout.chart.entry;
  const auto runway = std::ranges::find(destination.runways, entry.runway, &RunwayRecord::designator);
  // If no runway matches the entry, the airport's own position serves as the threshold, so both
  // views still have an origin.
  const LatLon threshold = runway != destination.runways.end() ? runway->pos : destination.pos;
  DrawHeader(frame.canvas, efb_charts.efb_approach_header);
  DrawChartPlanView(frame.canvas, layout, {destination, entry.kind + " RWY " + entry.runway, threshold, DrawApproach});
  DrawProfile(frame.canvas, threshold);
  EndChartPage(frame);
}

void DrawApproachChart(Canvas& canvas, Side side) { DrawApproachChart(EfbFrame{canvas, side}); }

}  // namespace k40::deck
