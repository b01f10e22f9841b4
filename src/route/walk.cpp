#include "route/walk.h"

#include <algorithm>

#include "navdata/geodesy.h"

namespace k40::deck {

std::optional<int> NextWaypoint(const RouteLegs& legs, int index) {
  for (int i = std::max(index + 1, 0); i <= LastIndex(legs); ++i) {
    if (legs[i].HasPosition()) return i;
  }
  return std::nullopt;
}

std::optional<int> PreviousWaypoint(const RouteLegs& legs, int index) {
  for (int i = std::min(index - 1, LastIndex(legs)); i >= 0; --i) {
    if (legs[i].HasPosition()) return i;
  }
  return std::nullopt;
}

std::vector<RouteStretch> WalkRoute(const RouteLegs& legs, LatLon start, int first, int last) {
  std::vector<RouteStretch> stretches;
  LatLon from = start;
  for (int i = std::max(first, 0); i <= std::min(last, LastIndex(legs)); ++i) {
    if (!legs[i].HasPosition()) continue;
    const DistanceCourse way = GreatCircleDistanceCourse(from, legs[i].pos);
    stretches.push_back({i, from, legs[i].pos, way.distance, way.course});
    from = legs[i].pos;
  }
  return stretches;
}

double DistanceAlongRoute(const RouteLegs& legs, LatLon start, int first, int last) {
  double distance = 0;
  for (const RouteStretch& stretch : WalkRoute(legs, start, first, last)) distance += stretch.distance_nm;
  return distance;
}

}  // namespace k40::deck
