#include "displays/nd/map/projection.h"

#include <cmath>

#include "fmc/headings.h"
#include "navdata/geodesy.h"
#include "support/numbers.h"

namespace k40::deck {

Point MapProjection::Place(LatLon position) const {
  const DistanceCourse way = GreatCircleDistanceCourse(reference, position);
  return Place(way.distance, way.course);
}

Point MapProjection::Place(double distance_nm, double true_course) const {
  return OffsetPointByBearing({}, distance_nm * units_per_nm, true_course, up);
}

LatLon MapProjection::PositionAt(Point point) const {
  const double course = Wrap360(up + Degrees(std::atan2(point.x, -point.y)));
  return PointFromCourseDistance(reference, course, std::hypot(point.x, point.y) / units_per_nm);
}

double MapProjection::DistanceTo(LatLon position) const { return DistanceNm(reference, position); }

}  // namespace k40::deck
