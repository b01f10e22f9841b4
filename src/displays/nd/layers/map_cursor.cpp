/*
 * Turns the pointer's place on the map into a position, and carries out the centring and picking
 * requests left in the side's settings. In centring mode it also finds the nearest shown point and
 * draws the cursor with its tags. The point used for the tag is the one written to the scratchpad,
 * so the pilot gets what the cursor showed.
 */
#include <utility>

#include "cdu/state.h"
#include "displays/nd/layers/layers.h"
#include "displays/palette.h"
#include "navdata/geodesy.h"
#include "navdata/nearby.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kPickRadiusNm = 1;

struct PickedLayer {
  bool shown;
  // A reference, so that after `update` has cut the list anew the search reads the new points.
  const NearbyList& list;
  void (*update)(LatLon centre);
};

// Only what is on the map can be picked. At equal distances a waypoint goes before an airport, and that before a
// station. Another map may have cut the lists around its own centre since this one drew its layers.
PointRef NearestShownPoint(const NdMapView& view, LatLon position) {
  const NdSettings& nd = view.settings();
  const PickedLayer layers[] = {{nd.nd_wpt_on, nearby.map_fixes, UpdateMapFixes},
                                {nd.nd_apt_on, nearby.map_airports, UpdateMapAirports},
                                {nd.nd_sta_on, nearby.map_navaids, UpdateMapNavaids}};
  PointRef nearest;
  double nearest_nm = kPickRadiusNm;
  for (const PickedLayer& layer : layers) {
    if (!layer.shown) continue;
    layer.update(view.projection.reference);
    for (const PointRef point : layer.list.points) {
      const double distance = DistanceNm(position, point->pos);
      // Strictly nearer points replace the choice, which gives the earlier layer its preference on
      // a tie. A point exactly 1 nm away is not picked.
      if (distance >= nearest_nm) continue;
      nearest = point;
      nearest_nm = distance;
    }
  }
  return nearest;
}

// "N4705.3", "W12218.1"
std::string AngleEntry(double degrees, int degree_digits, char positive, char negative) {
  // Rounding to whole tenths of a minute before splitting lets the carry reach the degrees:
  // 46.99995 gives 28200 tenths and so "N4700.0", not sixty minutes.
  const int tenths = Round(std::abs(degrees) * 600);
  return Format("%c%0*d%02d.%d", degrees < 0 ? negative : positive, degree_digits, tenths / 600, tenths % 600 / 10,
                tenths % 10);
}

void DrawTag(Canvas& canvas, std::string_view text, Point corner) {
  canvas.FillRectangle({corner.x, corner.y, 6 * Count(text) + 3, 10}, Black());
  canvas.Text(text, corner, Regular(10));
}

void DrawPickCursor(Canvas& canvas, Point at, PointRef point) {
  DrawTag(canvas, point ? point->ident : "LAT", at - Point{10, 15});
  if (!point) DrawTag(canvas, "LONG", at + Point{-10, 5});
  canvas.Line(at - Point{0, 5}, at + Point{0, 5}, {Magenta(), 2});
  canvas.Line(at - Point{5, 0}, at + Point{5, 0}, {Magenta(), 2});
}

}  // namespace

void DrawNdMapCursor(Canvas& canvas, const NdMapView& view, Point pointer) {
  NdSettings& nd = nd_settings[view.side];
  const LatLon position = view.projection.PositionAt(pointer);
  // Exchanging the flag for false makes one request act once. The position is already worked out,
  // so moving the centre does not alter what a pick in the same call stores.
  if (std::exchange(nd.nd_cursor_center_request, false)) nd.nd_map_center = position;

  const PointRef point = nd.nd_centering_mode ? NearestShownPoint(view, position) : nullptr;
  if (nd.nd_centering_mode) DrawPickCursor(canvas, pointer, point);
  if (!std::exchange(nd.nd_pick_request, false)) return;
  nd.nd_picked_pos = position;
  // Outside centring mode `point` is null, so the entry is always latitude and longitude run
  // together, as in "N4705.3W12218.1".
  cdus[view.side].scratchpad =
      point ? std::string(point->ident) : AngleEntry(position.lat, 2, 'N', 'S') + AngleEntry(position.lon, 3, 'E', 'W');
}

}  // namespace k40::deck
