/*
 * Draws the fixes entered in `fix_info_entries` with their distance circles and radials.
 * DrawNdFixInfo skips empty and distant entries, marks each remaining fix, then hands its lines to
 * DrawDistanceCircle and DrawRadial. The circle is drawn in map coordinates, while the radial
 * moves and turns the canvas inside a saved scope, so the next line starts from the map origin
 * again.
 */
#include "cdu/navigation_state.h"
#include "common/flight_data.h"
#include "displays/nd/layers/layers.h"
#include "displays/nd/layers/map_symbols.h"
#include "displays/palette.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr Pen kDashedGreen{nominal::kGreen, 2, {6, 2}};
constexpr double kRadialLengthNm = 360;
constexpr double kNearestRadialLabel = 25;

TextStyle FixLabel() { return {Green(), config.NdFontSizeAdj + 8.0, true, "Arial"}; }

// On whichever side of the circle is likeliest to be on the screen.
Point CircleLabelPlace(Point fix, double radius, int characters) {
  // y grows downwards, so this asks whether the circle's bottom is at least 10 units above the map
  // origin. A fix at (0, -100) with radius 50 ends at -50, and its label goes just below, at y =
  // -49.
  if (fix.y + radius <= -10) return fix + Point{-2 * characters, radius + 1};
  if (fix.x + radius < 110) return fix + Point{radius + 3, -7};
  if (fix.y - radius > -200) return fix + Point{-2 * characters, -radius - 9};
  return fix + Point{-radius - 4.5 * characters, -7};
}

void DrawDistanceCircle(Canvas& canvas, const NdMapView& view, Point fix, double distance_nm) {
  const double radius = distance_nm * view.projection.units_per_nm;
  const std::string label = Format("%03.1f", distance_nm);
  canvas.Ellipse(Rect::Around(fix, radius), kDashedGreen);
  canvas.Text(label, CircleLabelPlace(fix, radius, Count(label)), FixLabel());
}

void DrawRadial(Canvas& canvas, const NdMapView& view, LatLon fix, double radial) {
  const double scale = view.projection.units_per_nm;
  const double fix_nm = view.projection.DistanceTo(fix);
  // From a fix outside the range, a label close to it could be off the map. At 60 nm with a range
  // of 40, it is put (60 + 40) / 2 = 50 nm along the radial.
  const double label_at =
      std::max(kNearestRadialLabel, fix_nm > view.range_nm ? (fix_nm + view.range_nm) / 2 * scale : 0);
  const double bearing = Wrap360(radial + flight.mgvar - view.projection.up);
  const double way = bearing <= 180 ? 1 : -1;  // so that the label reads upright

  const auto scope = canvas.Save();
  canvas.Translate(view.Place(fix));
  // Bearing 270 turns the canvas by 360 and draws towards negative x, so the line points left with
  // its text upright.
  canvas.Rotate(bearing - 90 * way);
  canvas.Line({}, {way * kRadialLengthNm * scale, 0}, kDashedGreen);
  canvas.Text(Format("%03.0f", Wrap360(radial)), {way > 0 ? label_at : -label_at - 10, 0}, FixLabel());
}

}  // namespace

void DrawNdFixInfo(Canvas& canvas, const NdMapView& view) {
  for (const FixInfoEntry& fix : fix_info_entries) {
    // At a range of 40 nm, fixes up to 125 nm away are still drawn, as their circles and radials
    // may reach the map.
    if (fix.ident.empty() || view.projection.DistanceTo(fix.pos) > 3 * view.range_nm + 5) continue;
    const Point at = view.Place(fix.pos);
    if (fix.kind == "V" || fix.kind == "N") {
      DrawMapSymbol(canvas, MapSymbolKind::LobedHexagon, SymbolColor::Cyan, at - Point{2, 4});
    } else {
      DrawMapSymbol(canvas, MapSymbolKind::Triangle, SymbolColor::Cyan, at - Point{0, 3});
    }
    canvas.Ellipse(Rect::Around(at, 8), Green());
    for (const FixInfoLine& line : fix.lines) {
      // Zero stands for no value in both tests, so a radial of 0 draws nothing.
      if (line.distance > 0) DrawDistanceCircle(canvas, view, at, line.distance);
      if (line.radial != 0) DrawRadial(canvas, view, fix.pos, line.radial);
    }
  }
}

}  // namespace k40::deck
