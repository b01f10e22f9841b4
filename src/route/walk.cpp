#include "route/walk.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

std::optional<int> NextWaypoint(const RouteLegs& legs, int index) {
  // PENDING
  return {};
}

std::optional<int> PreviousWaypoint(const RouteLegs& legs, int index) {
  // PENDING
  return {};
}

std::vector<RouteStretch> WalkRoute(const RouteLegs& legs, LatLon start, int first, int last) {
  // PENDING
  return {};
}

double DistanceAlongRoute(const RouteLegs& legs, LatLon start, int first, int last) {
  // PENDING
  return {};
}

}  // namespace k40::deck
