// The curves at a route's corners, for the ND and for the flight bag's charts.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "displays/nd/map/projection.h"
#include "support/canvas.h"
#include "support/side.h"

namespace k40::deck {

struct RouteTurn {
  LatLon leg_start;  // the end of the turn before, or the waypoint before
  LatLon waypoint;
  LatLon next;
  double inbound_course = 0;  // true
  Side direction = Side::Right;
  int angle = 0;  // degrees
  double radius_nm = 0;
};

// The turn the shorter way round from the leg into `waypoint` to the leg out of it.
RouteTurn TurnAt(LatLon leg_start, LatLon waypoint, LatLon next, double radius_nm);

// Points 10 degrees apart. An arc goes on beyond the turn's angle until it points near the next waypoint.
std::vector<LatLon> FlyOverArc(const RouteTurn& turn);  // starts at the waypoint
std::vector<LatLon> FlyByArc(const RouteTurn& turn);    // starts before it

// What a route's corner comes to, for the maps' every pass: nothing where it stays sharp, else the turn and its arc.
struct CornerShape {
  LatLon leg_start;  // the end of the turn before, or the waypoint before
  LatLon waypoint;
  LatLon next;
  double radius_nm = 0;
  bool radius_within_inbound = false;  // at most half the way in
  bool flyover = false;
  std::optional<Side> direction;  // where the leg asks for one
  bool operator==(const CornerShape&) const = default;
};
struct RouteCorner {
  std::optional<RouteTurn> turn;
  std::vector<LatLon> arc;        // a fly-by's starts before the waypoint
  std::vector<Point> from_start;  // each point of the arc, in NM east and north of its start
  // The true course from the arc's start to the last map reference that it was placed from, kept by that reference:
  // the maps of a pass all look from the aircraft. Only render passes ask, and all of them hold the module's state
  // lock.
  struct CourseBack {
    LatLon reference;
    double course = 0;
  };
  mutable std::optional<CourseBack> course_back;
};
// The same corner is shaped once, and kept while the route and the speeds stay as they are.
std::shared_ptr<const RouteCorner> ShapeCorner(const CornerShape& shape);

// A route's line, and the VSD's swath along it.
struct RoutePens {
  Pen line;
  std::optional<Pen> swath{};
};

void DrawRouteLine(Canvas& canvas, Point from, Point to, const RoutePens& pens);
void DrawRouteArc(Canvas& canvas, const MapProjection& map, const std::vector<LatLon>& arc, const RoutePens& pens);
// The same, with each point placed from the arc's start, `start` on the map, as the map's meridians run there: a few
// thousandths of a unit from where the map would place it, for a fraction of the cost. For maps crowded with turns.
void DrawRouteArcFrom(Canvas& canvas, const MapProjection& map, Point start, const RouteCorner& corner,
                      const RoutePens& pens);

// Both return the end of the turn, where the next leg starts.
LatLon DrawRouteCurve(Canvas& canvas, const MapProjection& map, const RouteTurn& turn, const RoutePens& pens);
// A fly-by turn, with the straight line to it.
LatLon DrawRouteCurveSegments(Canvas& canvas, const MapProjection& map, Point from, const RouteTurn& turn,
                              const RoutePens& pens);

}  // namespace k40::deck
