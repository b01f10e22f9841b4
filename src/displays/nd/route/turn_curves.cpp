#include "displays/nd/route/turn_curves.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "fmc/headings.h"
#include "navdata/geodesy.h"
#include "support/numbers.h"
#include "support/start_values.h"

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

  void Forget() {
    const std::scoped_lock lock(mutex_);
    arcs_.clear();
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

ArcMemory arc_memory;
[[maybe_unused]] const bool arcs_kept = start_values.Keep(arc_memory);

std::vector<LatLon> ArcFrom(LatLon start, double radius_nm, const RouteTurn& turn) {
  return arc_memory.ArcFrom(start, radius_nm, turn);
}

double SquaredLength(Point way) { return way.x * way.x + way.y * way.y; }

// The radius of the circle through three points; the infinity of a straight line through them.
double RadiusThrough(Point a, Point b, Point c) {
  const Point ab = b - a;
  const Point ac = c - a;
  const double twice_area = std::abs(ab.x * ac.y - ab.y * ac.x);
  const double sides = std::sqrt(SquaredLength(ab) * SquaredLength(ac) * SquaredLength(c - b));
  return twice_area > 0 ? sides / (2 * twice_area) : std::numeric_limits<double>::infinity();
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
    const DistanceCourse way = GreatCircleDistanceCourse(shape.waypoint, point);
    corner.from_waypoint.push_back({way.distance * SinDeg(way.course), way.distance * CosDeg(way.course)});
  }
  const std::vector<Point>& offsets = corner.from_waypoint;
  corner.arc_radius_nm = RadiusThrough(offsets.front(), offsets[offsets.size() / 2], offsets.back());
  corner.start_from_waypoint = offsets.front();
  corner.end_from_waypoint = offsets.back();
  corner.end = corner.arc.back();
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

  void Forget() {
    const std::scoped_lock lock(mutex_);
    corners_.clear();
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

CornerMemory corner_memory;
// The places of the arc being drawn, kept for their storage: the maps' passes hold the module's state lock, so one
// list serves them all.
std::vector<Point> arc_points;
[[maybe_unused]] const bool corners_kept = start_values.Keep(corner_memory, arc_points);

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

std::shared_ptr<const RouteCorner> ShapeCorner(const CornerShape& shape) { return corner_memory.Shape(shape); }

void DrawRouteArc(Canvas& canvas, const MapProjection& map, const std::vector<LatLon>& arc, const RoutePens& pens) {
  std::vector<Point> points;
  points.reserve(arc.size());
  for (const LatLon position : arc) points.push_back(map.Place(position));
  canvas.Spline(points, pens.line);
  if (pens.swath) canvas.Spline(points, *pens.swath);
}

CornerOnMap::CornerOnMap(const MapProjection& map, const RouteCorner& corner, Point waypoint, const DistanceCourse& way)
    : corner_(corner), waypoint_(waypoint), units_per_nm_(map.units_per_nm) {
  const auto& known = corner.bearings;
  if (!known || !SameBits(known->reference.lat, map.reference.lat) ||
      !SameBits(known->reference.lon, map.reference.lon) || !SameBits(known->up, map.up)) {
    constexpr double kAtTheReferenceNm = 1e-6;
    // How far a meridian there turns from one through the map's reference: the course back to the reference, less
    // the course out from it, turned round.
    const double convergence =
        way.distance < kAtTheReferenceNm
            ? 0
            : GreatCircleDistanceCourse(corner.turn->waypoint, map.reference).course - way.course - 180;
    // North there points this far to the right of the map's top, and the map's y grows downwards.
    const double turn = -convergence - map.up;
    corner.bearings = {map.reference, map.up, SinDeg(turn), CosDeg(turn)};
  }
  across_ = corner.bearings->sin * units_per_nm_;
  along_ = corner.bearings->cos * units_per_nm_;
}

const RouteCorner::Chords* CornerOnMap::KeptPoints() const {
  const std::vector<Point>& offsets = corner_.from_waypoint;
  const std::size_t count = offsets.size();
  if (count > RouteCorner::Chords{}.kept.size()) return nullptr;
  for (const RouteCorner::Chords& chords : corner_.chords) {
    if (SameBits(chords.units_per_nm, units_per_nm_) && chords.count > 0) return &chords;
  }
  RouteCorner::Chords& chords = corner_.chords[corner_.next_chords];
  corner_.next_chords = (corner_.next_chords + 1) % corner_.chords.size();
  chords.units_per_nm = units_per_nm_;
  chords.count = 0;
  const auto keep = [&chords](std::size_t i) { chords.kept[chords.count++] = static_cast<std::uint8_t>(i); };
  // A chord strays from its arc by its sagitta, and a pen turning at a point from one chord to the next juts out by
  // its half width times about an eighth of the square of the turn in radians. Where the map cannot show the
  // difference, the arc is drawn in chords: a smaller one in fewer, one smaller than the finest that the map shows as
  // one. Each end keeps the step that it has, so that the arc leaves and joins the legs as its spline does. An arc so
  // large that every point is needed stays a spline.
  constexpr double kFinestUnits = 0.05;
  constexpr double kWidestTurnDeg = 40;
  const double radius = corner_.arc_radius_nm * units_per_nm_;
  const double step = std::min(Radians(kWidestTurnDeg), 2 * std::acos(std::max(-1.0, 1 - kFinestUnits / radius)));
  const double longest_chord = 2 * std::sin(step / 2) * corner_.arc_radius_nm;
  const double longest_chord_squared = longest_chord * longest_chord;
  if (radius <= kFinestUnits || count <= 2) {
    keep(0);
  } else {
    std::size_t last_kept = 0;
    for (std::size_t i = 0; i < count - 1; ++i) {
      const bool end_step = i <= 1 || i + 2 >= count;
      if (!end_step && SquaredLength(offsets[i + 1] - offsets[last_kept]) <= longest_chord_squared) continue;
      last_kept = i;
      keep(i);
    }
  }
  keep(count - 1);
  return &chords;
}

void CornerOnMap::DrawArc(Canvas& canvas, const RoutePens& pens) const {
  const RouteCorner::Chords* const kept = KeptPoints();
  const std::vector<Point>& offsets = corner_.from_waypoint;
  std::vector<Point>& points = arc_points;
  points.clear();
  if (kept) {
    for (int k = 0; k < kept->count; ++k) points.push_back(Place(offsets[kept->kept[k]]));
  } else {
    for (const Point offset : offsets) points.push_back(Place(offset));
  }
  const bool whole = points.size() == offsets.size();
  for (const Pen* pen : {&pens.line, pens.swath ? &*pens.swath : nullptr}) {
    if (!pen) continue;
    if (whole) {
      canvas.Spline(points, *pen);
    } else {
      canvas.Lines(points, *pen);
    }
  }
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
