// Quick places on a map for the waypoints of a route crowded onto it.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "displays/nd/map/projection.h"
#include "route/leg.h"

namespace k40::deck {

// A crowded map places hundreds of waypoints on every pass, each by a great circle from its reference and the sine
// and cosine of a course. Consecutive waypoints lie close together, so each block of legs is placed instead from its
// first waypoint: each other waypoint by its east and north from there, which stay the same while the route does,
// turned as the map's meridians run at that first waypoint and stretched across the radius as the map is there.
// Placed so, with the first waypoint within 3000 NM of the map's reference, r out, a waypoint d from the first strays
// from the map's own place of it by less than d² (r + d) / R², R the earth's radius, in NM. Where that bound comes to
// more than a hundredth of a unit, the map places the waypoint itself.
class NearbyPlaces {
 public:
  static constexpr int kBlockLegs = 16;
  static constexpr double kFarthestStrayUnits = 0.01;

  // The sine and cosine of how far a waypoint's north is turned right of the map's up: its turns are placed by them.
  struct North {
    double sin = 0;
    double cos = 1;
  };
  struct Placed {
    Point at;
    double distance_nm = 0;  // from the map's reference, as far as the map shows it
    North north;
    double stray_units = 0;  // at most this far from the map's own place
  };

  // For one picture of the map, while the legs stay as they are.
  NearbyPlaces(const MapProjection& map, const RouteLegs& legs);

  // Nothing where the bound is too wide: the map then places the waypoint itself.
  std::optional<Placed> Of(int index) {
    if (index < 0 || index >= static_cast<int>(offsets_.size())) return std::nullopt;
    BlockOnMap& block = blocks_[index / kBlockLegs];
    if (!block.looked) LookAt(index / kBlockLegs, block);
    if (!block.usable) return std::nullopt;
    const Offset& offset = offsets_[index];
    const double d = offset.distance_nm;
    const double stray = units_per_nm_ * d * d * (block.distance_nm + d) * kPerSquaredEarthRadius;
    if (!(stray <= kFarthestStrayUnits)) return std::nullopt;
    const Point en = offset.east_north * units_per_nm_;
    const Point turned{en.x * block.cos + en.y * block.sin, en.x * block.sin - en.y * block.cos};
    const Point across = block.across * ((turned.x * block.across.x + turned.y * block.across.y) * block.stretch);
    const Point at = block.at + turned + across;
    return Placed{at,
                  std::sqrt(at.x * at.x + at.y * at.y) * nm_per_unit_,
                  {block.sin * offset.turn_cos - block.cos * offset.turn_sin,
                   block.cos * offset.turn_cos + block.sin * offset.turn_sin},
                  stray};
  }

  // The east and north of each waypoint from the first of its block, in NM, and how its north turns from that of the
  // first waypoint's grid there.
  struct Offset {
    Point east_north;
    double distance_nm = 0;
    double turn_sin = 0;
    double turn_cos = 1;
  };

 private:
  struct BlockOnMap {
    bool looked = false;
    bool usable = false;
    Point at;  // of the first waypoint
    double sin = 0;
    double cos = 1;
    double distance_nm = 0;
    Point across;        // a unit across the radius there
    double stretch = 0;  // how much longer than a mile a mile across the radius is drawn there, less one
  };
  static constexpr double kEarthRadiusNm = 10800 / std::numbers::pi;  // a minute of arc is a mile
  static constexpr double kPerSquaredEarthRadius = 1 / (kEarthRadiusNm * kEarthRadiusNm);

  void LookAt(int block, BlockOnMap& on_map) const;

  const MapProjection& map_;
  double units_per_nm_;
  double nm_per_unit_;
  const RouteLegs& legs_;
  const std::vector<Offset>& offsets_;
  std::vector<BlockOnMap> blocks_;
};

}  // namespace k40::deck
