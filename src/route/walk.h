#pragma once

// The one way to walk a route. Discontinuities and open airways have no position, so these pass over them.

#include <optional>
#include <vector>

#include "route/leg.h"

namespace k40::deck {

// The nearest leg after, or before, `index` that has a position.
std::optional<int> NextWaypoint(const RouteLegs& legs, int index);
std::optional<int> PreviousWaypoint(const RouteLegs& legs, int index);

// The great circle to one waypoint from the one before it.
struct RouteStretch {
  int leg = 0;  // index of the waypoint that it leads to
  LatLon from;
  LatLon to;
  double distance_nm = 0;
  double true_course = 0;
};

// The stretches from `start` through the waypoints among the legs first..last, which may reach outside the route.
std::vector<RouteStretch> WalkRoute(const RouteLegs& legs, LatLon start, int first, int last);

// Their total length in NM.
double DistanceAlongRoute(const RouteLegs& legs, LatLon start, int first, int last);

}  // namespace k40::deck
