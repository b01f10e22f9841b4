#include "navdata/geodesy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kHalfTurn = std::numbers::pi;
constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr double kEarthRadiusNm = 10800 / std::numbers::pi;

// Rounding can carry a sine or cosine just past 1.
double ArcSine(double sine) { return std::asin(std::clamp(sine, -1.0, 1.0)); }
double ArcCosine(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)); }

double WithinFullTurn(double radians) { return radians - kFullTurn * std::floor(radians / kFullTurn); }
double WithinHalfTurn(double radians) { return WithinFullTurn(radians + kHalfTurn) - kHalfTurn; }

// In radians. Unlike the law of cosines, the haversine stays exact for points that are close together.
double HaversineArc(LatLon from, LatLon to) {
  const double north = std::sin((to.lat - from.lat) * kRadiansPerDegree / 2);
  const double east = std::sin((to.lon - from.lon) * kRadiansPerDegree / 2);
  const double narrowing = std::cos(from.lat * kRadiansPerDegree) * std::cos(to.lat * kRadiansPerDegree);
  return 2 * ArcSine(std::sqrt(std::max(0.0, north * north + narrowing * east * east)));
}

}  // namespace

SpherePoint::SpherePoint(LatLon at)
    : pos(at), sin_lat(std::sin(at.lat * kRadiansPerDegree)), cos_lat(std::cos(at.lat * kRadiansPerDegree)) {}

double DistanceNm(const SpherePoint& from, const SpherePoint& to) {
  if (from.pos == to.pos) return 0;
  const double east = (to.pos.lon - from.pos.lon) * kRadiansPerDegree;
  return ArcCosine(from.cos_lat * to.cos_lat * std::cos(east) + from.sin_lat * to.sin_lat) * kEarthRadiusNm;
}

double DistanceNm(LatLon from, LatLon to) {
  if (from == to) return 0;
  return DistanceNm(SpherePoint(from), SpherePoint(to));
}

double TrueCourse(LatLon from, LatLon to) {
  if (from == to) return 0;
  const double lat1 = from.lat * kRadiansPerDegree;
  const double lat2 = to.lat * kRadiansPerDegree;
  const double east = (to.lon - from.lon) * kRadiansPerDegree;
  const double angle = std::atan2(std::sin(east) * std::cos(lat2),
                                  std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(east));
  const double course = WithinFullTurn(angle) * kDegreesPerRadian;
  return course < 360 ? course : 0;
}

// The same sums as the two above, with the sines and cosines taken once: maps place every point this way.
DistanceCourse GreatCircleDistanceCourse(LatLon from, LatLon to) {
  if (from == to) return {0, 0};
  const double lat1 = from.lat * kRadiansPerDegree;
  const double lat2 = to.lat * kRadiansPerDegree;
  const double east = (to.lon - from.lon) * kRadiansPerDegree;
  const double sin_lat1 = std::sin(lat1);
  const double cos_lat1 = std::cos(lat1);
  const double sin_lat2 = std::sin(lat2);
  const double cos_lat2 = std::cos(lat2);
  const double cos_east = std::cos(east);
  const double distance = ArcCosine(cos_lat1 * cos_lat2 * cos_east + sin_lat1 * sin_lat2) * kEarthRadiusNm;
  const double angle = std::atan2(std::sin(east) * cos_lat2, cos_lat1 * sin_lat2 - sin_lat1 * cos_lat2 * cos_east);
  const double course = WithinFullTurn(angle) * kDegreesPerRadian;
  return {distance, course < 360 ? course : 0};
}

LatLon PointFromCourseDistance(LatLon from, double course, double distance_nm) {
  return PointsFrom(from).At(course, PointsFrom::ArcOf(distance_nm));
}

PointsFrom::Arc PointsFrom::ArcOf(double distance_nm) {
  const double arc = distance_nm * std::numbers::pi / 10800;
  return {std::sin(arc), std::cos(arc)};
}

PointsFrom::PointsFrom(LatLon from)
    : from_(from), sin_lat_(std::sin(from.lat * kRadiansPerDegree)), cos_lat_(std::cos(from.lat * kRadiansPerDegree)) {}

LatLon PointsFrom::At(double course, Arc arc) const {
  const double direction = (course == 360 ? 0 : course) * kRadiansPerDegree;
  const double lat = ArcSine(sin_lat_ * arc.cosine + cos_lat_ * arc.sine * std::cos(direction));
  const double east = std::atan2(std::sin(direction) * arc.sine * cos_lat_, arc.cosine - sin_lat_ * std::sin(lat));
  return {lat * kDegreesPerRadian, WithinHalfTurn(from_.lon * kRadiansPerDegree + east) * kDegreesPerRadian};
}

PointsFrom::Direction PointsFrom::DirectionOf(double course) {
  const double direction = course * kRadiansPerDegree;
  return {std::sin(direction), std::cos(direction)};
}

LatLon PointsFrom::At(Direction direction, Arc arc) const {
  // The point on the globe: its height along the axis, and across the axis its parts towards the start's meridian and
  // square to it, eastward. Their angles come from arc tangents, much the quickest of the inverse functions in 32-bit
  // builds; the latitude's stays exact near the poles, where an arc sine's would not.
  const double up = sin_lat_ * arc.cosine + cos_lat_ * arc.sine * direction.cosine;
  const double along = cos_lat_ * arc.cosine - sin_lat_ * arc.sine * direction.cosine;
  const double across = arc.sine * direction.sine;
  const double lat = std::atan(up / std::sqrt(along * along + across * across));
  double east = along == 0 && across == 0 ? 0 : std::atan(across / along);
  if (along < 0) east += std::signbit(across) ? -kHalfTurn : kHalfTurn;
  // The longitude stays in degrees, so that the start's is not rounded through radians.
  const double lon = from_.lon + east * kDegreesPerRadian;
  return {lat * kDegreesPerRadian, lon >= -180 && lon < 180 ? lon : Wrap180(lon)};
}

std::optional<LatLon> CourseIntersection(LatLon first, double first_course, LatLon second, double second_course) {
  constexpr double kLeastConvergence = 3.1622776601683795e-8;
  const double base = HaversineArc(first, second);
  if (base == 0) return std::nullopt;

  // The triangle of the two points and the crossing: both courses must leave its base toward the same side.
  const double first_angle = WithinHalfTurn((first_course - TrueCourse(first, second)) * kRadiansPerDegree);
  const double second_angle = WithinHalfTurn((TrueCourse(second, first) - second_course) * kRadiansPerDegree);
  const double convergence = std::sin(first_angle) * std::sin(second_angle);
  if (!(convergence > kLeastConvergence)) return std::nullopt;

  const double apex = ArcCosine(convergence * std::cos(base) - std::cos(first_angle) * std::cos(second_angle));
  // Courses that spread apart do cross, but on the far side of the earth.
  const bool beyond_quarter_circle = std::cos(second_angle) + std::cos(first_angle) * std::cos(apex) < 0;
  if (apex == 0 || beyond_quarter_circle) return std::nullopt;
  const double arc = ArcSine(std::sin(base) * std::abs(std::sin(second_angle)) / std::sin(apex));
  return PointFromCourseDistance(first, first_course, arc * kEarthRadiusNm);
}

double TurnRadiusFromSpeedAltitude(double speed_kt, double altitude_ft) {
  constexpr double kSteepBank = 0.523598;  // radians
  constexpr double kShallowBank = 0.349066;
  constexpr double kNmPerFoot = 0.000164579;
  const double speed = speed_kt + 0.002 * altitude_ft;
  const auto radius_ft = [speed](double bank) { return speed * speed / (11.26 * std::tan(bank)); };
  if (speed < 220) return radius_ft(kSteepBank) * 0.98 * kNmPerFoot;
  if (speed < 400) return radius_ft(kSteepBank) * (1.6e-5 * speed * speed - 0.0074 * speed + 1.83) * kNmPerFoot;
  return radius_ft(kShallowBank) * 1.32 * kNmPerFoot;
}

}  // namespace k40::deck
