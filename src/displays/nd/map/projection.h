#pragma once

#include "navdata/geodesy.h"
#include "platform/geometry.h"
#include "support/lat_lon.h"

namespace k40::deck {

// The one way a position finds its place on a map. Distances and courses from the reference are kept exactly.
struct MapProjection {
  LatLon reference;         // lies at (0, 0)
  double up = 0;            // the true bearing that points up
  double units_per_nm = 1;  // the map scale, above 0

  DistanceCourse Way(LatLon position) const;  // the great circle from the reference
  Point Place(LatLon position) const;
  Point Place(double distance_nm, double true_course) const;  // both from the reference
  LatLon PositionAt(Point point) const;
  double DistanceTo(LatLon position) const;  // NM from the reference
  bool operator==(const MapProjection&) const = default;
};

}  // namespace k40::deck
