#pragma once

#include "support/lat_lon.h"

// A spherical earth on which a minute of arc is a nautical mile.
namespace k40::sim {

double DistanceNm(LatLon from, LatLon to);
// The same, with the cosines of both latitudes given, for the many distances from one place.
double DistanceNm(LatLon from, double cos_from_lat, LatLon to, double cos_to_lat);
double TrueBearing(LatLon from, LatLon to);
LatLon Travel(LatLon from, double true_bearing, double distance_nm);

// A place as a point of the unit sphere, for many distances between the same places: the straight line between two
// such points gives their distance with one square root and one arc sine, the sines and cosines being taken once.
struct SpherePoint {
  explicit SpherePoint(LatLon position);

  LatLon position;
  double cos_lat;
  double x, y, z;
};
double DistanceNm(const SpherePoint& from, const SpherePoint& to);

}  // namespace k40::sim
