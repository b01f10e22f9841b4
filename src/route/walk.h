#pragma once

// The one way to walk a route. Discontinuities and open airways have no position, so these pass over them.

#include <cstddef>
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

// The same walk, measured only as far as it is asked for, and kept: a search that stops near the start of a long
// route then measures only the stretches it read. The legs' positions must stay as they are while it is in use.
class RouteWalk {
 public:
  RouteWalk(const RouteLegs& legs, LatLon start, int first, int last);

  // The stretch at `n` along the walk, or none past its end.
  std::optional<RouteStretch> At(std::size_t n);

  // Everything to the end of the walk.
  std::vector<RouteStretch> All() &&;

 private:
  bool WalkOne();

  const RouteLegs& legs_;
  LatLon from_;
  int next_;
  int last_;
  std::vector<RouteStretch> walked_;
};

// Their total length in NM.
double DistanceAlongRoute(const RouteLegs& legs, LatLon start, int first, int last);

}  // namespace k40::deck
