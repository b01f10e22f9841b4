#include "host/world/earth.h"

#include <algorithm>
#include <cmath>

#include "support/numbers.h"

namespace k40::sim {

double DistanceNm(LatLon from, LatLon to) { return DistanceNm(from, CosDeg(from.lat), to, CosDeg(to.lat)); }

double DistanceNm(LatLon from, double cos_from_lat, LatLon to, double cos_to_lat) {
  const double north = SinDeg((to.lat - from.lat) / 2);
  const double east = SinDeg((to.lon - from.lon) / 2);
  const double haversine = north * north + cos_from_lat * cos_to_lat * east * east;
  return 120 * Degrees(std::asin(std::sqrt(std::clamp(haversine, 0.0, 1.0))));
}

double TrueBearing(LatLon from, LatLon to) {
  const double east = SinDeg(to.lon - from.lon) * CosDeg(to.lat);
  const double north =
      CosDeg(from.lat) * SinDeg(to.lat) - SinDeg(from.lat) * CosDeg(to.lat) * CosDeg(to.lon - from.lon);
  return Wrap360(Degrees(std::atan2(east, north)));
}

LatLon Travel(LatLon from, double true_bearing, double distance_nm) {
  const double arc = distance_nm / 60;
  const double sine = SinDeg(from.lat) * CosDeg(arc) + CosDeg(from.lat) * SinDeg(arc) * CosDeg(true_bearing);
  const double east =
      std::atan2(SinDeg(true_bearing) * SinDeg(arc) * CosDeg(from.lat), CosDeg(arc) - SinDeg(from.lat) * sine);
  return {Degrees(std::asin(std::clamp(sine, -1.0, 1.0))), Wrap180(from.lon + Degrees(east))};
}

SpherePoint::SpherePoint(LatLon at) : position(at), cos_lat(CosDeg(at.lat)) {
  x = cos_lat * CosDeg(at.lon);
  y = cos_lat * SinDeg(at.lon);
  z = SinDeg(at.lat);
}

// The chord is twice the square root of the haversine of the arc.
double DistanceNm(const SpherePoint& from, const SpherePoint& to) {
  const double x = from.x - to.x;
  const double y = from.y - to.y;
  const double z = from.z - to.z;
  return 120 * Degrees(std::asin(std::min(std::sqrt(x * x + y * y + z * z) / 2, 1.0)));
}

}  // namespace k40::sim
