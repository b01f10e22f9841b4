#include "displays/nd/route/nearby_places.h"

#include <algorithm>
#include <cmath>

#include "displays/nd/route/kept_for_routes.h"
#include "navdata/geodesy.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr double kFarthestFirstNm = 3000;  // as far as the bound is known to hold
constexpr double kAtTheReferenceNm = 1e-6;

std::vector<NearbyPlaces::Offset> WorkOutOffsets(const RouteLegs& legs) {
  std::vector<NearbyPlaces::Offset> offsets;
  offsets.reserve(legs.size());
  for (int index = 0; index < Count(legs); ++index) {
    const LatLon first = legs[index / NearbyPlaces::kBlockLegs * NearbyPlaces::kBlockLegs].pos;
    const LatLon pos = legs[index].pos;
    const DistanceCourse out = GreatCircleDistanceCourse(first, pos);
    // The great circle from the first waypoint runs straight on its grid, and comes to the waypoint on a course that
    // shows how the waypoint's north is turned from the grid's.
    const double turn = out.distance > 0 ? TrueCourse(pos, first) + 180 - out.course : 0;
    offsets.push_back({{out.distance * SinDeg(out.course), out.distance * CosDeg(out.course)},
                       out.distance,
                       SinDeg(turn),
                       CosDeg(turn)});
  }
  return offsets;
}

// The offsets of the two routes that the maps draw, kept while their waypoints stay where they are.
KeptForRoutes<std::vector<NearbyPlaces::Offset>> offset_memory;
[[maybe_unused]] const bool offsets_kept = start_values.Keep(offset_memory);

}  // namespace

NearbyPlaces::NearbyPlaces(const MapProjection& map, const RouteLegs& legs)
    : map_(map),
      units_per_nm_(map.units_per_nm),
      nm_per_unit_(1 / map.units_per_nm),
      legs_(legs),
      offsets_(offset_memory.Of(legs, WorkOutOffsets)),
      blocks_((legs.size() + kBlockLegs - 1) / kBlockLegs) {}

void NearbyPlaces::LookAt(int block, BlockOnMap& on_map) const {
  on_map.looked = true;
  const LatLon first = legs_[block * kBlockLegs].pos;
  const DistanceCourse way = map_.Way(first);
  if (!(way.distance <= kFarthestFirstNm)) return;
  // How far a meridian there turns from one through the map's reference: the course back to the reference, less the
  // course out from it, turned round. North there points this far to the right of the map's top.
  const double convergence =
      way.distance < kAtTheReferenceNm ? 0 : TrueCourse(first, map_.reference) - way.course - 180;
  const double turn = -convergence - map_.up;
  // A circle round the reference is drawn as long as it is on the plane: longer than on the sphere.
  const double arc = way.distance / kEarthRadiusNm;
  const Point at = map_.Place(way.distance, way.course);
  const double out = std::sqrt(at.x * at.x + at.y * at.y);
  const Point across = out > 0 ? Point{-at.y / out, at.x / out} : Point{};
  on_map = {true,         true,         at,     SinDeg(turn),
            CosDeg(turn), way.distance, across, arc > 1e-4 ? arc / std::sin(arc) - 1 : arc * arc / 6};
}

}  // namespace k40::deck
