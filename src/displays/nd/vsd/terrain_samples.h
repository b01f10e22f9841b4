#pragma once

#include <vector>

#include "support/lat_lon.h"

namespace k40::deck {

struct ProfileSample {
  LatLon pos;
  double terralt = 0;  // ft
  int leg = 0;         // along the route: index of the waypoint that the sample's stretch leads to
};

// The ground in the order in which it is flown over, a sample every quarter of a mile.
inline std::vector<ProfileSample> vsd_route_terrain;  // from the origin on
inline std::vector<ProfileSample> vsd_track_terrain;  // from the aircraft on

}  // namespace k40::deck
