#pragma once

#include <optional>
#include <vector>

#include "route/walk.h"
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

// The stretches of the route that EXEC has just activated, from its origin on. EXEC leaves them here when it drops the
// old route's profile, and the terrain sampling takes them up when it next runs.
inline std::optional<std::vector<RouteStretch>> vsd_route_terrain_request;

}  // namespace k40::deck
