#include <algorithm>
#include <cmath>
#include <vector>

#include "displays/nd/route/kept_for_routes.h"
#include "displays/nd/route/parts.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr int kBlockLegs = 16;
constexpr double kTurnsWithin = 3;    // outbound legs: a turn's radius is at most its way out, its arc within two
constexpr double kPenRoomUnits = 12;  // a pen's width and a spline's swing, on the map

// A block of legs, with a circle around everything that is drawn of them: the way in to each, its turn and its star.
struct Block {
  LatLon centre;
  double radius_nm = 0;
};

std::vector<Block> GatherBlocks(const RouteLegs& legs) {
  std::vector<Block> blocks;
  for (int first = 0; first < Count(legs); first += kBlockLegs) {
    Block block{legs[first].pos};
    const int last = std::min(first + kBlockLegs, Count(legs)) - 1;
    for (int k = std::max(first - 1, 0); k <= last; ++k) {
      const double turns = k + 1 < Count(legs) ? kTurnsWithin * DistanceNm(legs[k].pos, legs[k + 1].pos) : 0;
      block.radius_nm = std::max(block.radius_nm, DistanceNm(block.centre, legs[k].pos) + turns);
    }
    blocks.push_back(block);
  }
  return blocks;
}

// The blocks of the two routes that the maps draw, kept while their waypoints stay where they are.
KeptForRoutes<std::vector<Block>> block_memory;
[[maybe_unused]] const bool blocks_kept = start_values.Keep(block_memory);

double FarthestShownNm(const NdMapView& view) {
  const Rect& shown = view.shown;
  const double x = std::max(std::abs(shown.x), std::abs(shown.Right()));
  const double y = std::max(std::abs(shown.y), std::abs(shown.Bottom()));
  return std::hypot(x, y) / view.projection.units_per_nm;
}

// The first leg after `after` whose block, and every block after it, lies farther than that from the reference.
int FirstLegFartherThan(const RouteLegs& legs, const MapProjection& map, int after, double farthest_nm) {
  const std::vector<Block>& blocks = block_memory.Of(legs, GatherBlocks);
  int beyond = Count(legs);
  for (int b = Count(blocks) - 1; b >= 0 && (b + 1) * kBlockLegs - 1 > after; --b) {
    if (map.DistanceTo(blocks[b].centre) - blocks[b].radius_nm <= farthest_nm) break;
    beyond = std::max(b * kBlockLegs, after + 1);
  }
  return beyond;
}

}  // namespace

double FarthestReachingMapNm(const NdMapView& view, double around_units) {
  return FarthestShownNm(view) + around_units / view.projection.units_per_nm;
}

int FirstLegOffMapForGood(const RouteLegs& legs, const NdMapView& view, int after) {
  return FirstLegOffMapForGood(legs, view, after, kPenRoomUnits);
}

int FirstLegOffMapForGood(const RouteLegs& legs, const NdMapView& view, int after, double around_units) {
  return FirstLegFartherThan(legs, view.projection, after, FarthestReachingMapNm(view, around_units));
}

int FirstLegBeyond(const RouteLegs& legs, const NdMapView& view, int after, double reach_nm) {
  return FirstLegFartherThan(legs, view.projection, after, reach_nm);
}

}  // namespace k40::deck
