/*
 * Decides the range, the centre and the place of a chart on its page. Touches and keys only leave
 * requests, as targets in the shared view or a tap in the open chart; UpdateChartView turns them
 * into the scale, pan and projection in use. Zooming and panning step from those values in use, so
 * they build on the last update. The layouts refer to the open charts themselves, so even a
 * constant layout gives access to change its chart.
 */
#include "efb/charts/view.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/flight_data.h"
#include "efb/charts.h"
#include "efb/charts/plan.h"
#include "efb/pages.h"

namespace k40::deck {
namespace {

constexpr double kSmallestZoomRange = 2;
constexpr double kLargestZoomRange = 600;
constexpr int kPanStep = 5;
constexpr int kBottomMargin = 20;

constexpr PanRule kArrivalPanX{160, 150, 10, 160, 308};
constexpr PanRule kArrivalPanY{230, 110, 120, 110, 340};

const ChartLayout kSidLayout{
    .page = EfbPage::SidChart,
    .chart = efb_charts.sid,
    .plan = {5, 20, 330, 350},
    .units_per_range = 165,
    .smallest_fit = 1,
    .fit = {330, 330},
    .label_room = 50,
    .centred_pan = {170, 195},
    .pan_x = {170, 165, 10, 165, 330},
    .pan_y = {195, 165, 40, 162, 357},
    .airport_title = {5, 10},
    .procedure_title = {270, 10},
    .range_readout = {5, 420},
};
const ChartLayout kStarLayout{
    .page = EfbPage::StarChart,
    .chart = efb_charts.star,
    .plan = {5, 20, 330, 350},
    .units_per_range = 150,
    .smallest_fit = 15,
    .fit = {310, 330},
    .label_room = 0,
    .centred_pan = {160, 220},
    .pan_x = kArrivalPanX,
    .pan_y = kArrivalPanY,
    .airport_title = {5, 10},
    .procedure_title = {270, 10},
    .range_readout = {5, 420},
};
const ChartLayout kApproachLayout{
    .page = EfbPage::ApproachChart,
    .chart = efb_charts.approach,
    .plan = {0, 100, 340, 240},
    .units_per_range = 150,
    .smallest_fit = 15,
    .fit = {320, 210},
    .label_room = 0,
    .centred_pan = {170, 220},
    .pan_x = kArrivalPanX,
    .pan_y = kArrivalPanY,
    .airport_title = {0, 10},
    .procedure_title = {260, 10},
    .range_readout = {5, 345},
};

// The box around the points and the chart's centre.
Rect Extent(std::span<const Point> offsets_nm, const ChartLayout& layout, double range) {
  Point least;
  Point most;
  for (const Point offset : offsets_nm) {
    const Point point = offset * (layout.units_per_range / range);
    least = {std::min(least.x, point.x), std::min(least.y, point.y)};
    // Names are written to the right of their fixes, so only the right edge gets extra room.
    most = {point.x > most.x ? point.x + layout.label_room : most.x, std::max(most.y, point.y)};
  }
  return Rect::Between(least, most);
}

struct Fit {
  double range;
  Rect extent;
};

// Offsets are taken once in NM and rescaled for each range tried. A STAR 62 NM from north to south
// needs 62 * 150 / range to be at most 330, so the search climbs from 15 to 29. A chart without
// items gets the smallest range.
Fit FitProcedure(const ChartLayout& layout, LatLon centre) {
  std::vector<Point> offsets_nm;
  for (const ChartItem& item : layout.chart.items) offsets_nm.push_back(MapProjection{centre}.Place(item.position));
  for (double range = layout.smallest_fit;; ++range) {
    const Rect extent = Extent(offsets_nm, layout, range);
    const bool too_large = extent.width > layout.fit.width || extent.height > layout.fit.height;
    if (!too_large) return {range, extent};
  }
}

// Moves the chart only if it reaches too far to one side; if it does so on both, the near side
// wins. With a near edge of 10 and a least of -200 the pan is 210, which puts that end at 10.
double PanAlong(const PanRule& rule, double least, double most) {
  if (least < -rule.reach_before) return rule.near_edge - least;
  return most > rule.reach_after ? rule.far_edge - most : rule.usual;
}

// For a plan view ending at 370, an extent of 200 below the centre and a y of 230 would end at
// 430, so y becomes 370 - 20 - 200 = 150.
Point AutomaticPan(const ChartLayout& layout, Rect extent) {
  const double x = PanAlong(layout.pan_x, extent.x, extent.Right());
  double y = PanAlong(layout.pan_y, extent.y, extent.Bottom());
  // A tall arrival would otherwise end, with its airport, below the plan view.
  if (y + extent.Bottom() > layout.plan.Bottom()) y = layout.plan.Bottom() - kBottomMargin - extent.Bottom();
  return {std::trunc(x), std::trunc(y)};
}

// Steps from the pan in use, because the target may be (0, 0), which stands for automatic placing
// and not for a position.
void Pan(Point by) { efb_charts.view.efb_chart_pan_target = efb_charts.view.efb_chart_pan + by; }

}  // namespace

const ChartLayout& ChartLayoutOf(EfbPage page) {
  if (page == EfbPage::SidChart) return kSidLayout;
  return page == EfbPage::StarChart ? kStarLayout : kApproachLayout;
}

ChartView UpdateChartView(const ChartLayout& layout, LatLon default_centre) {
  // A display unit's approach chart leaves the view to another chart that the flight bags are showing.
  const bool is_shared = !IsChartPageShown() || efb.efb_page == layout.page;
  // A chart that does not share the view works on a fresh one, which is returned but not stored,
  // so it is fitted automatically.
  ChartView view = is_shared ? efb_charts.view : ChartView{};
  OpenChart& chart = layout.chart;
  // Comes before anything else changes, because the tap refers to the projection and the pan of
  // the last drawing. The tapped place then becomes the centre, in the middle of the plan.
  if (chart.release) {
    chart.center = view.last_drawn.PositionAt(*chart.release - view.efb_chart_pan);
    chart.release.reset();
    view.efb_chart_pan_target = layout.centred_pan;
  }

  // The aircraft goes before a tapped centre, and that before the page's default.
  const LatLon centre = view.efb_center_on_aircraft ? flight.plane_pos : chart.center.value_or(default_centre);
  view.efb_chart_scale = view.efb_chart_scale_target;
  if (view.efb_chart_scale_target == 0) {
    const auto [range, extent] = FitProcedure(layout, centre);
    view.efb_chart_scale = range;
    view.efb_chart_pan = AutomaticPan(layout, extent);
  }
  // Applied after the fit, so a pan that was asked for overrides the automatic one. With a chosen
  // range and no pan target, the last pan stays.
  if (view.efb_chart_pan_target != Point{}) view.efb_chart_pan = view.efb_chart_pan_target;
  // At range 30, the 150 units of a STAR chart make 5 units per NM.
  view.last_drawn = {.reference = centre, .units_per_nm = layout.units_per_range / view.efb_chart_scale};

  if (is_shared) efb_charts.view = view;
  return view;
}

void OnChartTouch(const EfbClick& click) {
  const ChartLayout& layout = ChartLayoutOf(efb.efb_page);
  ChartView& view = efb_charts.view;
  // Tested first, so that touching the button is not also taken as a tap on the chart beneath it.
  if (click.In(kCenterOnAircraftBand)) {
    layout.chart.center.reset();
    view.efb_chart_pan_target = layout.centred_pan;
    view.efb_center_on_aircraft = !view.efb_center_on_aircraft;
  } else if (click.mode == EfbTouch::Release) {
    layout.chart.release = Point{click.x, click.y};
    view.efb_chart_pan_target = {};
    view.efb_center_on_aircraft = false;
  }
}

// Each ladder undoes the other, also where the step changes.
void EfbChartZoomIn() {
  const double range = efb_charts.view.efb_chart_scale;
  if (range <= kSmallestZoomRange) return;
  // The limits lie one step above those for zooming out: 50 goes out to 55 and back to 50, and 100
  // to 110 and back to 100.
  efb_charts.view.efb_chart_scale_target = range - (range >= 110 ? 10 : range >= 55 ? 5 : 1);
}

void EfbChartZoomOut() {
  const double range = efb_charts.view.efb_chart_scale;
  if (range >= kLargestZoomRange) return;
  efb_charts.view.efb_chart_scale_target = range + (range >= 100 ? 10 : range >= 50 ? 5 : 1);
}

// The pan is the place of the chart's centre, so looking up moves the chart down, and looking left
// moves it right.
void EfbChartPanUp() { Pan({0, kPanStep}); }
void EfbChartPanDown() { Pan({0, -kPanStep}); }
void EfbChartPanLeft() { Pan({kPanStep, 0}); }
void EfbChartPanRight() { Pan({-kPanStep, 0}); }

}  // namespace k40::deck
