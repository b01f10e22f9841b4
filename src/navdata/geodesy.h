#pragma once

#include <optional>

#include "support/lat_lon.h"

// The earth is a sphere on which a minute of arc is a nautical mile. Courses are true, in degrees.
namespace k40::deck {

struct DistanceCourse {
  double distance = 0;  // NM
  double course = 0;    // at the first point, 0 to below 360
};

DistanceCourse GreatCircleDistanceCourse(LatLon from, LatLon to);

// Each half of GreatCircleDistanceCourse by itself.
double DistanceNm(LatLon from, LatLon to);
double TrueCourse(LatLon from, LatLon to);

// A point with the sine and cosine of its latitude, taken once for a walk that measures from each point to the next.
// The distance between two is exactly DistanceNm of their positions.
struct SpherePoint {
  explicit SpherePoint(LatLon at);
  LatLon pos;
  double sin_lat;
  double cos_lat;
};
double DistanceNm(const SpherePoint& from, const SpherePoint& to);

LatLon PointFromCourseDistance(LatLon from, double course, double distance_nm);

// The same for many points from one place, as a map's grid: the place's sines and cosines are taken once, and those of
// a distance once for all the points at it. Each point of At is exactly where PointFromCourseDistance puts it.
class PointsFrom {
 public:
  struct Arc {
    double sine = 0;
    double cosine = 0;
  };
  static Arc ArcOf(double distance_nm);

  // A course by its sine and cosine, where many points lie along one course, or along courses that differ from one by
  // angles known beforehand.
  struct Direction {
    double sine = 0;
    double cosine = 1;
    Direction Turned(Direction by) const {
      return {sine * by.cosine + cosine * by.sine, cosine * by.cosine - sine * by.sine};
    }
  };
  static Direction DirectionOf(double course);

  explicit PointsFrom(LatLon from);
  LatLon At(double course, Arc arc) const;
  // The same point with two arc tangents instead of five calls of the maths library, for the thousands of a map's
  // terrain. It differs from At's in the last bits only: by some 1e-8 NM at most, near the poles, where At's arc sine
  // is the less exact of the two.
  LatLon At(Direction direction, Arc arc) const;

 private:
  LatLon from_;
  double sin_lat_;
  double cos_lat_;
};

// Where two courses cross; nothing when they diverge, run along one line or start at the same point.
std::optional<LatLon> CourseIntersection(LatLon first, double first_course, LatLon second, double second_course);

// In NM.
double TurnRadiusFromSpeedAltitude(double speed_kt, double altitude_ft);

}  // namespace k40::deck
