#pragma once

namespace k40::deck {

// The wind at one altitude, on a route leg or in the descent forecast.
struct WindLayer {
  int wind_alt = 0;     // ft; 0 marks an empty slot
  double wind_dir = 0;  // degrees true, from
  double wind_spd = 0;  // kt

  bool operator==(const WindLayer&) const = default;
};

// The altitude that marks a layer for SortLegWindLayers to remove.
inline constexpr int kDeletedWindLayerAlt = 99999;

}  // namespace k40::deck
