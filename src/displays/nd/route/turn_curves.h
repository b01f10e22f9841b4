// The curves at a route's corners, for the ND and for the flight bag's charts.
#pragma once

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

// A route's line, and the VSD's swath along it.
struct RoutePens {
  Pen line;
  std::optional<Pen> swath{};
};

void DrawRouteLine(Canvas& canvas, Point from, Point to, const RoutePens& pens);

// Both return the end of the turn, where the next leg starts.
LatLon DrawRouteCurve(Canvas& canvas, const MapProjection& map, const RouteTurn& turn, const RoutePens& pens);
// A fly-by turn, with the straight line to it.
LatLon DrawRouteCurveSegments(Canvas& canvas, const MapProjection& map, Point from, const RouteTurn& turn,
                              const RoutePens& pens);

}  // namespace k40::deck
