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

namespace {

// Half a chord of up to some 690 NM; a longer one's arc is the library's.
constexpr double kShortHalfChord = 0.1;

// The arc sine of half a chord, half the arc. The ground takes eight distances at each place, and in a 32-bit build
// the library's arc sine costs some 120 ns, most of a lookup; so a short chord's arc is summed from the series
// x + x^3/6 + 3x^5/40 + ..., whose nth coefficient is (2n)!/(4^n n!^2 (2n+1)), in a few ns. Of a short chord, the
// terms left out are below a ten-thousandth of the last bit, so that the arc is the library's or a bit or two from it,
// and the ground, which blends heights by such distances, is the same as with the library's but for a few of its own
// last bits, some 1e-11 ft at most. The terms are taken in pairs, which a processor can sum side by side.
double HalfArc(double half_chord) {
  if (half_chord > kShortHalfChord) return std::asin(std::min(half_chord, 1.0));
  const double x = half_chord;
  const double s = x * x;
  const double s2 = s * s;
  const double s4 = s2 * s2;
  const double low = (1.0 / 6 + 3.0 / 40 * s) + s2 * (5.0 / 112 + 35.0 / 1152 * s);
  const double high = (63.0 / 2816 + 231.0 / 13312 * s) + s2 * (143.0 / 10240 + 6435.0 / 557056 * s);
  return x + x * s * (low + s4 * high);
}

}  // namespace

// The chord is twice the square root of the haversine of the arc.
double DistanceNm(const SpherePoint& from, const SpherePoint& to) {
  const double x = from.x - to.x;
  const double y = from.y - to.y;
  const double z = from.z - to.z;
  return 120 * Degrees(HalfArc(std::sqrt(x * x + y * y + z * z) / 2));
}

}  // namespace k40::sim
