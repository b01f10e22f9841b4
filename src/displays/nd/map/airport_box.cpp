/*
 * Draws one small box at the left of the map, holding either the ident of the airport whose
 * surface map is loaded or the grid heading at high latitudes. The two predicates are also what
 * the map uses to decide on the surface map itself.
 */
#include "common/flight_data.h"
#include "displays/nd/map/symbol_parts.h"
#include "displays/nd/map/symbology.h"
#include "navdata/surface/airport_surface.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kLongestAirportMapRangeNm = 5;
constexpr double kAirportNearNm = 50;
constexpr double kGridAboveLatitude = 70;

// The top of the box on a MAP, from the map origin.
constexpr PerMapFormat<int> kBoxTop{.expanded = -330, .centred = -187, .expanded_vsd = -209, .centred_vsd = -132};

// Returns the box's corner so that the callers place their text relative to it. PLAN takes the
// height of the centred MAP.
Point DrawBox(Canvas& canvas, const NdMapView& view) {
  const Rect box{view.full_size ? 60 : 50, view.IsPlan() ? kBoxTop.centred : kBoxTop.Of(view), 30, 22};
  StrokeTwice(canvas, Path().Rectangle(box), White());
  return box.Corner();
}

}  // namespace

bool HasAirportMap(const NdMapView& view) {
  return view.range_nm <= kLongestAirportMapRangeNm && !airport_surface.ident.empty();
}

bool IsMappedAirportNear(const NdMapView& view) {
  return view.projection.DistanceTo(airport_surface.pos) < kAirportNearNm;
}

void DrawAirportOrGridBox(Canvas& canvas, const NdMapView& view) {
  if (HasAirportMap(view)) {
    // A loaded airport at short range rules out the grid box even when it is too far away to be
    // named.
    if (!IsMappedAirportNear(view)) return;
    const Point corner = DrawBox(canvas, view);
    canvas.Text(airport_surface.ident, corner + Point{2, 2}, Regular(10));
  } else if (flight.plane_pos.lat > kGridAboveLatitude) {
    const Point corner = DrawBox(canvas, view);
    canvas.Text("GRID", corner + Point{4, 2}, Regular(8));
    canvas.Text(Format("%03.0f", flight.grid_heading), corner + Point{4, 12}, Regular(10));
  }
}

}  // namespace k40::deck
