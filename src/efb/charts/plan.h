// The charts' colours, and what their plan views are drawn from.
#pragma once

#include <string>

#include "common/config.h"
#include "efb/charts/state.h"
#include "efb/palette.h"
#include "efb/touch.h"

namespace k40::deck {

inline constexpr TouchBand kCenterOnAircraftBand{0, 50, 370, 390};

// Black on white by day, and the reverse by night.
inline Color UndimmedChartInk() { return config.EfbNiteChart ? Color{255, 255, 255} : Color{1, 1, 1}; }
inline Color ChartInk() { return EfbDimmed(UndimmedChartInk()); }
inline Color ChartPaper() { return EfbDimmed(config.EfbNiteChart ? Color{1, 1, 1} : Color{255, 255, 255}); }
inline Color ChartRed() { return EfbDimmed({201, 1, 1}); }    // the aircraft
inline Color ChartGreen() { return EfbDimmed({0, 200, 0}); }  // T/C, T/D

inline TextStyle ChartFont(double size, Color color = ChartInk()) {
  return {color, size, true, config.display_font_name};
}

// A plan view, true north up, on a canvas whose origin is the chart's centre.
struct ChartPlan {
  Canvas& canvas;
  MapProjection map;

  Point Place(const ChartItem& item) const { return map.Place(item.position); }
  void Leg(Point from, Point to) const { canvas.Line(from, to, ChartInk()); }
  // The fix's name, its navaid's name and frequency, and its altitude between the bars that tell the kind of limit.
  void FixName(const std::string& name, Point at, double size) const;
  void NavaidLabel(const ChartItem& item, Point at) const;
  void Altitude(const ChartItem& item, Point at) const;
};

// A fix's triangle, open or filled with paper.
void DrawChartFixOutline(Canvas& canvas, Point at);
void DrawChartFix(Canvas& canvas, Point at);

// What lies under the procedure, and over it.
void DrawRunwayDiagram(const ChartPlan& plan, const Airport& airport);
void DrawChartLandmarks(const ChartPlan& plan);
void DrawChartRouteOverlay(const ChartPlan& plan);
void DrawChartAircraft(const ChartPlan& plan);

}  // namespace k40::deck
