// The curves at a route's corners, for the ND and for the flight bag's charts.
#pragma once

#include <array>
#include <cstdint>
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
  std::vector<LatLon> arc;           // a fly-by's starts before the waypoint
  std::vector<Point> from_waypoint;  // each point of the arc, in NM east and north of the waypoint
  double arc_radius_nm = 0;          // of the circle that the arc runs on
  // The ends of the arc, beside what else a crowded map asks of every corner on every pass: the arc's points lie
  // elsewhere in memory.
  Point start_from_waypoint;
  Point end_from_waypoint;
  LatLon end;
  // How the waypoint's east and north lie on the last map that placed it, kept by that map's reference and up: the
  // maps of a pass all look from the aircraft. Only render passes ask, and all of them hold the module's state lock.
  struct Bearings {
    LatLon reference;
    double up = 0;
    double sin = 0;
    double cos = 1;
  };
  mutable std::optional<Bearings> bearings;
  // Which points of the arc a crowded map draws at a scale, for the last few scales: each map keeps its range for a
  // while. Under the same lock.
  struct Chords {
    double units_per_nm = 0;
    std::uint8_t count = 0;  // none yet
    std::array<std::uint8_t, 47> kept{};
  };
  mutable std::array<Chords, 3> chords;
  mutable std::uint8_t next_chords = 0;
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
// A corner's points placed from its waypoint's place on a map, as the map's meridians run there: a few thousandths of
// a unit from where the map would place them, for a fraction of the cost. For maps crowded with turns.
class CornerOnMap {
 public:
  // `way` is the great circle from the map's reference to the waypoint, placed at `waypoint`.
  CornerOnMap(const MapProjection& map, const RouteCorner& corner, Point waypoint, const DistanceCourse& way);
  // `north_sin` and `north_cos` tell how far the waypoint's north is turned right of the map's up.
  CornerOnMap(const MapProjection& map, const RouteCorner& corner, Point waypoint, double north_sin, double north_cos)
      : corner_(corner),
        waypoint_(waypoint),
        units_per_nm_(map.units_per_nm),
        across_(north_sin * units_per_nm_),
        along_(north_cos * units_per_nm_) {}
  Point Place(Point from_waypoint) const {
    return waypoint_ + Point{from_waypoint.x * along_ + from_waypoint.y * across_,
                             from_waypoint.x * across_ - from_waypoint.y * along_};
  }
  Point ArcStart() const { return Place(corner_.start_from_waypoint); }
  Point ArcEnd() const { return Place(corner_.end_from_waypoint); }
  // A crowded map cannot show an arc's every point either: where a chord between points left out comes within a
  // twentieth of a unit of the arc, the arc is drawn in such chords.
  void DrawArc(Canvas& canvas, const RoutePens& pens) const;

 private:
  // Null where the arc has more points than a list of them holds, and all of them are drawn.
  const RouteCorner::Chords* KeptPoints() const;

  const RouteCorner& corner_;
  Point waypoint_;
  double units_per_nm_;
  double across_ = 0;
  double along_ = 0;
};

// Both return the end of the turn, where the next leg starts.
LatLon DrawRouteCurve(Canvas& canvas, const MapProjection& map, const RouteTurn& turn, const RoutePens& pens);
// A fly-by turn, with the straight line to it.
LatLon DrawRouteCurveSegments(Canvas& canvas, const MapProjection& map, Point from, const RouteTurn& turn,
                              const RoutePens& pens);

}  // namespace k40::deck
