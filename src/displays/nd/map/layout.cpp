/*
 * Holds the geometry of the map for both sizes and the five formats, and turns its areas into
 * outlines and bounds. MapLayoutOf picks one constant entry; the rest of the map then places its
 * origin, scales ranges and clips by it. All areas are measured from the map origin with y growing
 * downward, so tops are negative.
 */
#include "displays/nd/map/layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace k40::deck {
namespace {

constexpr MapArea Box(int half_width, int top, int bottom) {
  return {Rect::Between({-half_width, top}, {half_width, bottom})};
}
constexpr MapArea Circle(int radius) { return {Rect::Around({}, radius), 0, 360}; }
// The lift raises the arc but not the straight sides. The map's clip is lifted by 1 and the
// terrain's is not, which leaves the terrain one unit short of the map's edge.
constexpr MapArea TallFan(int lift) { return {{-300, -300 - lift, 600, 600}, 242, 56, {141, -265}, {141, 50}}; }
constexpr MapArea ShortFan(int lift) { return {{-180, -180 - lift, 360, 360}, 218, 103, {141, -113}, {141, 50}}; }

struct MapLayouts {
  MapLayout plan;
  MapLayout expanded;
  MapLayout centred;
  MapLayout expanded_vsd;
  MapLayout centred_vsd;
};

// PLAN entries leave the terrain clip and the compass radius at zero, because a PLAN draws neither
// terrain nor rose.
constexpr MapLayouts kHalfSize{
    .plan = {{141, 213}, 240, Box(141, -165, 165)},
    .expanded = {{141, 356}, 300, TallFan(1), TallFan(0), 300},
    .centred = {{141, 213}, 90, Box(141, -167, 211), Circle(100), 100},
    .expanded_vsd = {{141, 235}, 180, ShortFan(1), ShortFan(0), 180},
    .centred_vsd = {{141, 158}, 45, Box(141, -135, 95), Circle(90), 90},
};

constexpr MapLayouts kFullSize{
    .plan = {{282, 212}, 240, Box(282, -165, 165)},
    .expanded = {{282, 356}, 300, Box(282, -310, 68), Circle(300), 300},
    .centred = {{282, 233}, 140, Box(282, -167, 211), Circle(140), 150},
    .expanded_vsd = {{282, 235}, 180, Box(282, -190, 51), Circle(180), 180},
    .centred_vsd = {{282, 158}, 90, Box(282, -190, 127), Circle(83), 90},
};

}  // namespace

Path MapArea::Outline() const {
  Path path;
  if (sweep == 0) return path.Rectangle(box);
  if (sweep == 360) return path.Ellipse(box);
  // The arc runs from left to right over the top, so the lines must go on down the right side,
  // across the foot and up the left.
  return path.Arc(box, start, sweep).Lines({shoulder, foot, {-foot.x, foot.y}, {-shoulder.x, shoulder.y}}).Close();
}

Rect MapArea::Bounds() const {
  if (sweep == 0 || sweep == 360) return box;
  // The arc of a fan runs over the top of its ellipse, and ends where its straight sides begin.
  const Point centre = box.Centre();
  const auto arc_x = [&](double degrees) {
    return centre.x + box.width / 2 * std::cos(degrees * std::numbers::pi / 180);
  };
  // The arc can end outside the shoulder: in the short fan its left end, at 218 degrees on a
  // radius of 180, reaches about 141.8 against 141.
  const double half_width =
      std::max({std::abs(shoulder.x), std::abs(foot.x), std::abs(arc_x(start)), std::abs(arc_x(start + sweep))});
  return Rect::Between({-half_width, box.y}, {half_width, std::max(shoulder.y, foot.y)});
}

const MapLayout& MapLayoutOf(bool full_size, NdMode mode, bool centred, bool vsd) {
  const MapLayouts& layouts = full_size ? kFullSize : kHalfSize;
  // Any mode but Map takes the PLAN entry, whatever the CTR and VSD settings are.
  if (mode != NdMode::Map) return layouts.plan;
  if (vsd) return centred ? layouts.centred_vsd : layouts.expanded_vsd;
  return centred ? layouts.centred : layouts.expanded;
}

}  // namespace k40::deck
