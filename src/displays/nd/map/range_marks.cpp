/*
 * Draws three range marks about the map origin: a ring of dots for traffic, arcs for the radar,
 * and figures for the range itself. Each function works from the view alone and returns early
 * where its mark does not apply. The dots follow the projection's scale, the arcs the layout's
 * radius, while the figures stand at fixed heights.
 */
#include "controls/state/efis.h"
#include "displays/nd/map/symbol_parts.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kTrafficRingNm = 3;
constexpr double kTrafficRingBelowRangeNm = 80;

struct NumberFormat {
  int decimals;
  int x;
};

struct RangeNumber {
  double up_to_nm;
  PerMapFormat<NumberFormat> format;
};

// Rows must stay in rising order, as the first one that reaches the range is used. The decimals
// suit half the range when expanded and a quarter when centred: 0.5 NM shows 0.25 with two and
// 0.125 with three.
constexpr RangeNumber kHalfNumbers[] = {
    {0.5, {{2, -28}, {3, -37}, {2, -29}, {3, -37}}},  {1, {{2, -28}, {3, -37}, {2, -29}, {2, -29}}},
    {2, {{0, -13}, {2, -30}, {0, -13}, {1, -23}}},    {5, {{1, -22}, {2, -30}, {1, -22}, {2, -30}}},
    {10, {{0, -13}, {2, -30}, {0, -13}, {1, -23}}},   {20, {{0, -20}, {0, -13}, {0, -20}, {0, -10}}},
    {160, {{0, -20}, {0, -20}, {0, -20}, {0, -17}}},  {320, {{0, -25}, {0, -17}, {0, -25}, {0, -15}}},
    {1280, {{0, -25}, {0, -25}, {0, -25}, {0, -25}}},
};

// The longer ranges are as at half size.
constexpr RangeNumber kFullNumbers[] = {
    {0.5, {{2, -29}, {3, -37}, {2, -28}, {3, -37}}}, {1, {{2, -29}, {3, -37}, {2, -28}, {2, -28}}},
    {2, {{0, -13}, {1, -27}, {0, -13}, {1, -23}}},   {5, {{1, -22}, {2, -30}, {1, -22}, {2, -30}}},
    {10, {{0, -13}, {1, -27}, {0, -13}, {1, -23}}},
};

NumberFormat FormatOf(const NdMapView& view) {
  for (const RangeNumber& row : kFullNumbers) {
    if (view.full_size && view.range_nm <= row.up_to_nm) return row.format.Of(view);
  }
  // Full size also ends up here above 10 NM, where its own table stops: an expanded map at 40 NM
  // takes the row up to 160.
  for (const RangeNumber& row : kHalfNumbers) {
    if (view.range_nm <= row.up_to_nm) return row.format.Of(view);
  }
  return std::rbegin(kHalfNumbers)->format.Of(view);
}

}  // namespace

void DrawTrafficRangeRing(Canvas& canvas, const NdMapView& view) {
  if (!IsOn(view.settings().nd_tfc_on) || view.range_nm >= kTrafficRingBelowRangeNm) return;
  // Cut to whole units before the dots are placed: at 7.5 units per NM the radius is 22, not 22.5.
  const int radius = Truncate(kTrafficRingNm * view.projection.units_per_nm);
  for (int degrees = 0; degrees < 360; degrees += 30) {
    const Point centre = Point{SinDeg(degrees), -CosDeg(degrees)} * radius;
    canvas.FillEllipse(Rect::Around(centre, degrees % 90 == 0 ? 2 : 1), White());
  }
}

void DrawRadarRangeRings(Canvas& canvas, const NdMapView& view) {
  if (!efis[view.side].wxr_button || view.centred) return;
  for (const int quarter : {3, 2, 1}) {
    const Rect circle = Rect::Around({}, view.layout.range_radius * quarter / 4);
    // The shortened arc runs from 200 to 340 degrees, so it loses 20 at each end.
    const bool shortened = quarter == 3 && view.vsd && !view.full_size;
    StrokeTwice(canvas, shortened ? Path().Arc(circle, 200, 140) : Path().Arc(circle, 180, 180), ArcPen());
  }
}

void DrawRangeNumbers(Canvas& canvas, const NdMapView& view) {
  const NumberFormat format = FormatOf(view);
  const std::string text = Format("%.*f", format.decimals, view.range_nm / (view.centred ? 4 : 2));
  const auto draw_at = [&](int y) { canvas.Text(text, {format.x, y}, MapLabel(12)); };

  const bool rings = efis[view.side].wxr_button;
  // An expanded map has a single number, raised by 10 when the rings are on: without the VSD it
  // moves from -155 to -165.
  if (!view.centred) return draw_at((view.vsd ? -95 : -155) - (rings ? 10 : 0));
  if (view.vsd && rings) return draw_at(-105);
  const bool large_rose = view.full_size && !view.vsd;
  draw_at(large_rose ? -80 : -50);
  draw_at(large_rose ? 70 : 40);
}

}  // namespace k40::deck
