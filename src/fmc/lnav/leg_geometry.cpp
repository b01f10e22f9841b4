#include "fmc/lnav/leg_geometry.h"

#include <algorithm>
#include <cmath>

#include "fmc/headings.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kMostCrossTrackNm = 125;
constexpr double kAbeamPointNm = 22;

// North reads 360 rather than 0 when rounded.
double AsDisplayedCourse(double true_course) {
  const double course = ToMagnetic(true_course);
  return course < 0.5 ? course + 360 : course;
}

// From the leg's course round to the aircraft's bearing of a point.
HeadingChange BearingOffLegCourse(LatLon point) {
  return ShortestTurn(lnav.active_leg_course, ToMagnetic(TrueCourse(flight.plane_pos, point)));
}

}  // namespace

bool HasActiveLeg() { return route.stpos != kNoLeg && HasIndex(route.active_route_legs, route.stpos); }

int ActiveWaypointIndex() {
  if (ActiveLeg(route.stpos).HasPosition()) return route.stpos;
  return NextWaypoint(route.active_route_legs, route.stpos).value_or(route.stpos);
}

const RouteLeg& ActiveWaypoint() { return ActiveLeg(ActiveWaypointIndex()); }

bool IsFlyingVectors() { return ActiveWaypoint().id == kVectorsId; }

CrossTrack MeasureCrossTrack() {
  const LatLon waypoint = ActiveWaypoint().pos;
  const DistanceCourse leg = GreatCircleDistanceCourse(lnav.segment.from, waypoint);
  const DistanceCourse direct = GreatCircleDistanceCourse(flight.plane_pos, waypoint);

  // Where the aircraft would be on the leg with the same distance to go. A long leg's course changes along the way, so
  // the side is judged against the course at that point.
  const LatLon on_track = PointFromCourseDistance(lnav.segment.from, leg.course, leg.distance - direct.distance);
  return {std::min(DistanceNm(on_track, flight.plane_pos), kMostCrossTrackNm),
          TurnDirection(direct.course, TrueCourse(on_track, waypoint))};
}

void ComputeActiveLegGeometry() {
  if (!HasActiveLeg()) {
    lnav.cross_track_error = kNoCrossTrack;
    return;
  }
  const CrossTrack cross_track = MeasureCrossTrack();
  lnav.cross_track_error = cross_track.error;
  lnav.cross_track_side = cross_track.side;
}

void MeasureActiveLeg() {
  const RouteLeg& waypoint = ActiveWaypoint();
  const DistanceCourse direct = GreatCircleDistanceCourse(flight.plane_pos, waypoint.pos);
  lnav.dist_to_active_wpt = direct.distance;
  lnav.bearing_to_active_wpt = IsFlyingVectors() ? waypoint.from_hdg : AsDisplayedCourse(direct.course);

  const DistanceCourse leg = GreatCircleDistanceCourse(lnav.segment.from, waypoint.pos);
  lnav.active_leg_length = leg.distance;
  lnav.active_leg_course = AsDisplayedCourse(leg.course);
}

// Past the waypoint, it and a point abeam of it lie behind the aircraft, one to each side.
bool ActiveWaypointPassed() {
  if (ShortestTurn(lnav.active_leg_course, flight.plane_hdg).angle > 90) return false;
  const LatLon waypoint = ActiveWaypoint().pos;
  const HeadingChange to_waypoint = BearingOffLegCourse(waypoint);
  if (to_waypoint.angle <= 90) return false;

  const Side abeam_side = Other(to_waypoint.side);
  const double abeam_course = lnav.active_leg_course + flight.mgvar + (abeam_side == Side::Left ? -90 : 90);
  const HeadingChange to_abeam =
      BearingOffLegCourse(PointFromCourseDistance(waypoint, Wrap360(abeam_course), kAbeamPointNm));
  return to_abeam.side == abeam_side && to_abeam.angle > 90;
}

}  // namespace k40::deck
