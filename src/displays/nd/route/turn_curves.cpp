#include "displays/nd/route/turn_curves.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "fmc/headings.h"
#include "navdata/geodesy.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr int kFirstStepDeg = 5;
constexpr int kStepDeg = 10;
constexpr int kLastStepDeg = 350;
constexpr int kOnCourseWithinDeg = 30;
constexpr int kLeastTurnDeg = 15;

constexpr int NextStep(int degrees) { return degrees == kFirstStepDeg ? kStepDeg : degrees + kStepDeg; }

std::vector<LatLon> WorkOutArc(LatLon start, double radius_nm, const RouteTurn& turn) {
  const int sense = turn.direction == Side::Right ? 1 : -1;
  const double to_centre = turn.inbound_course + 90 * sense;
  const LatLon centre = PointFromCourseDistance(start, Wrap360(to_centre), radius_nm);
  const auto point_at = [&](int degrees) {
    return PointFromCourseDistance(centre, Wrap360(to_centre + 180 + degrees * sense), radius_nm);
  };
  const bool long_way_round =
      TurnDirection(turn.inbound_course, TrueCourse(turn.waypoint, turn.next)) != turn.direction;

  std::vector<LatLon> arc{start};
  int angle = turn.angle;
  for (int step = kFirstStepDeg; step <= kLastStepDeg; step = NextStep(step)) {
    if (step >= angle) {
      const LatLon end = point_at(angle);
      const HeadingChange rest = TurnDirectionAndAngle(TrueCourse(arc.back(), end), TrueCourse(end, turn.next));
      const bool overshot = rest.side != turn.direction && !long_way_round;
      if (rest.angle <= kOnCourseWithinDeg || overshot) {
        arc.push_back(end);
        break;
      }
      angle = step + 1;
    }
    arc.push_back(point_at(step));
  }
  return arc;
}

// The maps draw the same corners on every pass until the route or the aircraft's speeds change, and each arc takes
// dozens of great-circle steps. Arcs are kept by everything that shapes them, so a changed corner is worked out anew.
class ArcMemory {
 public:
  std::vector<LatLon> ArcFrom(LatLon start, double radius_nm, const RouteTurn& turn) {
    const Corner corner{start, turn.waypoint, turn.next, radius_nm, turn.inbound_course, turn.angle, turn.direction};
    const std::scoped_lock lock(mutex_);
    if (const auto kept = arcs_.find(corner); kept != arcs_.end()) return kept->second;
    if (arcs_.size() >= kMostArcs) arcs_.clear();
    return arcs_.emplace(corner, WorkOutArc(start, radius_nm, turn)).first->second;
  }

 private:
  static constexpr size_t kMostArcs = 2048;  // a few routes' worth

  struct Corner {
    LatLon start, waypoint, next;
    double radius_nm, inbound_course;
    int angle;
    Side direction;
    bool operator==(const Corner&) const = default;
  };
  struct CornerHash {
    size_t operator()(const Corner& corner) const {
      size_t hash = static_cast<size_t>(corner.angle) * 2 + static_cast<size_t>(corner.direction);
      for (const double value : {corner.start.lat, corner.start.lon, corner.waypoint.lat, corner.waypoint.lon,
                                 corner.next.lat, corner.next.lon, corner.radius_nm, corner.inbound_course})
        hash = (hash ^ std::bit_cast<std::uint64_t>(value)) * 0x100000001b3;
      return hash;
    }
  };

  std::mutex mutex_;
  std::unordered_map<Corner, std::vector<LatLon>, CornerHash> arcs_;
};

std::vector<LatLon> ArcFrom(LatLon start, double radius_nm, const RouteTurn& turn) {
  static ArcMemory memory;
  return memory.ArcFrom(start, radius_nm, turn);
}

RouteCorner WorkOutCorner(const CornerShape& shape) {
  const double radius = shape.radius_within_inbound
                            ? std::min(shape.radius_nm, DistanceNm(shape.leg_start, shape.waypoint) / 2)
                            : shape.radius_nm;
  RouteTurn turn = TurnAt(shape.leg_start, shape.waypoint, shape.next, radius);
  if (turn.angle < kLeastTurnDeg || radius > DistanceNm(shape.waypoint, shape.next)) return {};
  if (shape.direction) turn.direction = *shape.direction;
  RouteCorner corner{turn, shape.flyover ? FlyOverArc(turn) : FlyByArc(turn)};
  for (const LatLon point : corner.arc) {
    const DistanceCourse way = GreatCircleDistanceCourse(corner.arc.front(), point);
    corner.from_start.push_back({way.distance * SinDeg(way.course), way.distance * CosDeg(way.course)});
  }
  return corner;
}

// A long route has a corner every few hundred metres, and the maps would shape each of them, with a dozen great
// circles, on every pass of each.
class CornerMemory {
 public:
  std::shared_ptr<const RouteCorner> Shape(const CornerShape& shape) {
    const std::scoped_lock lock(mutex_);
    if (const auto kept = corners_.find(shape); kept != corners_.end()) return kept->second;
    if (corners_.size() >= kMostCorners) corners_.clear();
    return corners_.emplace(shape, std::make_shared<const RouteCorner>(WorkOutCorner(shape))).first->second;
  }

 private:
  static constexpr size_t kMostCorners = 8192;  // both routes at their longest, and some changes of them

  struct ShapeHash {
    size_t operator()(const CornerShape& shape) const {
      size_t hash = static_cast<size_t>(shape.direction.value_or(Side::Capt)) * 8 + shape.direction.has_value() * 4 +
                    shape.flyover * 2 + shape.radius_within_inbound;
      for (const double value : {shape.leg_start.lat, shape.leg_start.lon, shape.waypoint.lat, shape.waypoint.lon,
                                 shape.next.lat, shape.next.lon, shape.radius_nm})
        hash = (hash ^ std::bit_cast<std::uint64_t>(value)) * 0x100000001b3;
      return hash;
    }
  };

  std::mutex mutex_;
  std::unordered_map<CornerShape, std::shared_ptr<const RouteCorner>, ShapeHash> corners_;
};

double CourseBack(const RouteCorner& corner, LatLon reference) {
  const auto& known = corner.course_back;
  if (!known || std::bit_cast<std::uint64_t>(known->reference.lat) != std::bit_cast<std::uint64_t>(reference.lat) ||
      std::bit_cast<std::uint64_t>(known->reference.lon) != std::bit_cast<std::uint64_t>(reference.lon)) {
    corner.course_back = {reference, GreatCircleDistanceCourse(corner.arc.front(), reference).course};
  }
  return corner.course_back->course;
}

}  // namespace

std::shared_ptr<const RouteCorner> ShapeCorner(const CornerShape& shape) {
  static CornerMemory memory;
  return memory.Shape(shape);
}

void DrawRouteArc(Canvas& canvas, const MapProjection& map, const std::vector<LatLon>& arc, const RoutePens& pens) {
  std::vector<Point> points;
  points.reserve(arc.size());
  for (const LatLon position : arc) points.push_back(map.Place(position));
  canvas.Spline(points, pens.line);
  if (pens.swath) canvas.Spline(points, *pens.swath);
}

void DrawRouteArcFrom(Canvas& canvas, const MapProjection& map, Point start, const RouteCorner& corner,
                      const RoutePens& pens) {
  constexpr double kAtTheReferenceNm = 1e-6;
  // How far a meridian there turns from one through the map's reference: the course back to the reference, less the
  // course out from it, turned round.
  const DistanceCourse out = map.Way(corner.arc.front());
  const double convergence =
      out.distance < kAtTheReferenceNm ? 0 : CourseBack(corner, map.reference) - out.course - 180;
  // North there points this far to the right of the map's top, and the map's y grows downwards.
  const double turn = -convergence - map.up;
  const double across = SinDeg(turn) * map.units_per_nm;
  const double along = CosDeg(turn) * map.units_per_nm;
  std::vector<Point> points;
  points.reserve(corner.from_start.size());
  for (const Point offset : corner.from_start) {
    points.push_back(start + Point{offset.x * along + offset.y * across, offset.x * across - offset.y * along});
  }
  canvas.Spline(points, pens.line);
  if (pens.swath) canvas.Spline(points, *pens.swath);
}

RouteTurn TurnAt(LatLon leg_start, LatLon waypoint, LatLon next, double radius_nm) {
  const double inbound = TrueCourse(leg_start, waypoint);
  const HeadingChange change = TurnDirectionAndAngle(inbound, TrueCourse(waypoint, next));
  return {leg_start, waypoint, next, inbound, change.side, Truncate(change.angle), radius_nm};
}

std::vector<LatLon> FlyOverArc(const RouteTurn& turn) { return ArcFrom(turn.waypoint, turn.radius_nm, turn); }

std::vector<LatLon> FlyByArc(const RouteTurn& turn) {
  const DistanceCourse inbound = GreatCircleDistanceCourse(turn.leg_start, turn.waypoint);
  const double radius = std::min(turn.radius_nm, inbound.distance / 2);
  const double anticipation = turn.angle < 90 ? radius * turn.angle / 100 : radius;
  return ArcFrom(PointFromCourseDistance(turn.leg_start, inbound.course, inbound.distance - anticipation), radius,
                 turn);
}

void DrawRouteLine(Canvas& canvas, Point from, Point to, const RoutePens& pens) {
  canvas.Line(from, to, pens.line);
  if (pens.swath) canvas.Line(from, to, *pens.swath);
}

LatLon DrawRouteCurve(Canvas& canvas, const MapProjection& map, const RouteTurn& turn, const RoutePens& pens) {
  const std::vector<LatLon> arc = FlyOverArc(turn);
  DrawRouteArc(canvas, map, arc, pens);
  return arc.back();
}

LatLon DrawRouteCurveSegments(Canvas& canvas, const MapProjection& map, Point from, const RouteTurn& turn,
                              const RoutePens& pens) {
  const std::vector<LatLon> arc = FlyByArc(turn);
  DrawRouteLine(canvas, from, map.Place(arc.front()), pens);
  DrawRouteArc(canvas, map, arc, pens);
  return arc.back();
}

}  // namespace k40::deck
