#pragma once

#include <vector>

#include "displays/nd/vsd/terrain_state.h"
#include "platform/geometry.h"
#include "support/side.h"

namespace k40::deck {

// Lines of samples ahead of the aircraft: first from its track leftwards, then from its track rightwards.
struct TerrainGrid {
  static constexpr int kSteps = 67;
  static constexpr int kSampleCount = 2 * kSteps * kSteps;

  LatLon origin;
  double course = 0;  // true
  double extent_nm = 0;
  std::vector<ProfileSample> points;

  // NM to the right of the origin, and ahead of it.
  Point OffsetOf(int index) const {
    const int line = index / kSteps;
    return Point{line < kSteps ? -line : line - kSteps, index % kSteps} * (extent_nm / kSteps);
  }
};

inline PerSide<TerrainGrid> nd_terrain_points;
inline TerrainGrid minimap_terrain_points;

// Feet; sea level when the host has no terrain.
double GetTerrainElevation(LatLon position);
double NearestAirportElevation();

}  // namespace k40::deck
