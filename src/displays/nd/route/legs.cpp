#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "displays/nd/route/missed_approach.h"
#include "displays/nd/route/nearby_places.h"
#include "displays/nd/route/parts.h"
#include "displays/nd/route/turn_curves.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "route/editing/legs.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr int kLeastDepartureTurnDeg = 16;
constexpr double kShortestDepartureLegNm = 4;
constexpr double kDepartureTurnAfterNm = 1.5;
constexpr double kInterceptLineNm = 20;
constexpr double kSlowestTurnKt = 180;
constexpr double kPlannedTurnKt = 210;  // the modified route has no predictions
constexpr double kPlannedHighTurnKt = 250;
constexpr double kHighTurnAboveFt = 10000;
constexpr double kFarthestTurnUnits = 15000;
constexpr double kSwathNm = 2;
constexpr double kLongestScaledSwathRangeNm = 40;

// Two dashed edges, a mile to each side.
Pen SwathPen(const NdMapView& view) {
  const double width = view.range_nm > kLongestScaledSwathRangeNm ? 11 : kSwathNm * view.projection.units_per_nm;
  const double range = std::min(view.range_nm, kLongestScaledSwathRangeNm);
  const auto dash = static_cast<float>(range < 5 ? range / 128 : range / 160);
  Pen pen{Cyan(), width, {dash, dash}};
  pen.edge = range < 5 ? range / 160 : range / 200;
  return pen;
}

RoutePens ActivePens(const NdMapView& view) {
  const bool swath = view.vsd && !view.IsPlan() && FollowsLateralPath();
  return {{Magenta(), 2}, swath ? std::optional(SwathPen(view)) : std::nullopt};
}

bool BreaksLine(const RouteLeg& leg) { return !leg.HasPosition() || leg.id == std::string_view(kVectorsId); }
bool IsIntercept(const RouteLeg& leg) { return leg.rad_int > kNoInterceptCourse; }

LatLon InterceptStart(const RouteLeg& leg) {
  return PointFromCourseDistance(leg.pos, Wrap360(leg.rad_int + flight.mgvar + 180), kInterceptLineNm);
}

double PredictedTurnRadius(const RouteLeg& leg) {
  return TurnRadiusFromSpeedAltitude(std::max(kSlowestTurnKt, leg.ias_restr), leg.alt);
}

double PlannedTurnRadius(const RouteLeg& leg) {
  const bool high = HasActiveRoute() && leg.alt > kHighTurnAboveFt;
  return TurnRadiusFromSpeedAltitude(high ? kPlannedHighTurnKt : kPlannedTurnKt, leg.alt);
}

// No point of the line from one to the other lies within that distance of the map's origin.
bool PassesFartherThan(Point from, Point to, double distance) {
  const Point way = to - from;
  const double along = DivideOr(-(from.x * way.x + from.y * way.y), way.x * way.x + way.y * way.y, 0);
  const Point nearest = from + way * std::clamp(along, 0.0, 1.0);
  return nearest.x * nearest.x + nearest.y * nearest.y > distance * distance;
}

bool IsFarOut(Point point) { return std::max(std::abs(point.x), std::abs(point.y)) > kFarthestTurnUnits; }

std::optional<Side> AskedDirection(const RouteLeg& leg) {
  if (leg.dep_turn == LegTurn::None) return std::nullopt;
  return leg.dep_turn == LegTurn::Left ? Side::Left : Side::Right;
}

// An arc lies within its diameter of where it starts. Most of a long route's arcs lie off the map, and are not placed.
bool IsArcShown(const NdMapView& view, Point start, const RouteCorner& corner) {
  constexpr double kPenRoom = 8;  // the swath's width and a spline's swing outside its points
  const double reach = 2 * corner.turn->radius_nm * view.projection.units_per_nm + kPenRoom;
  const Rect& shown = view.shown;
  return start.x + reach >= shown.x && start.x - reach <= shown.Right() && start.y + reach >= shown.y &&
         start.y - reach <= shown.Bottom();
}

// The corners of the routes that the maps draw, by leg. The two NDs and the two PFD maps draw the same chain of corners
// on every pass, each corner from where the turn before it ended, until the route, its speeds or the first leg shown
// change. An entry is keyed on the whole shape that its corner is made from, the way in as well as the leg, its radius
// and its kind of turn, so it is given only for that very shape and can never be stale: a changed chain is reshaped
// from where it changed. Only render passes ask, and all of them hold the module's state lock.
class CornerChains {
 public:
  const RouteCorner* At(const RouteLegs& legs, int index, const CornerShape& shape) {
    std::vector<Link>& chain = ChainOf(legs);
    if (Count(chain) <= index) chain.resize(std::max(Count(legs), index + 1));
    Link& link = chain[index];
    if (!link.corner || link.shape != shape) {
      std::shared_ptr<const RouteCorner> corner = ShapeCorner(shape);
      const bool turns = corner->turn.has_value();
      link = {shape, std::move(corner), turns};
    }
    return link.turns ? link.corner.get() : nullptr;
  }

 private:
  struct Link {
    CornerShape shape;
    std::shared_ptr<const RouteCorner> corner;
    bool turns = false;  // kept here, so that a sharp corner is told without a look at its shape
  };
  std::vector<Link>& ChainOf(const RouteLegs& legs) { return &legs == &route.active_route_legs ? active_ : modified_; }

  std::vector<Link> active_;
  std::vector<Link> modified_;
};

CornerChains corner_chains;
[[maybe_unused]] const bool chains_kept = start_values.Keep(corner_chains);

// Draws one route leg after leg, each from where the last one, or its turn, ended.
class RouteLine {
 public:
  // `nearby` serves a crowded map's every part that places the route's waypoints.
  RouteLine(Canvas& canvas, const NdMapView& view, const RouteLegs& legs, const LnavSegment& segment,
            std::optional<NearbyPlaces>& nearby)
      : canvas_(canvas), view_(view), legs_(legs), segment_(segment), nearby_(nearby) {}

  const std::optional<LatLon>& turn_end() const { return turn_end_; }
  LatLon LegStart(int index) const { return turn_end_.value_or(LegAt(legs_, index - 1).pos); }

  // A crowded map places the turns from their waypoints, and the waypoints from the first of their blocks.
  void CrowdIfMoreThan(int legs) {
    crowded_ = IsCrowded(legs);
    if (crowded_ && !nearby_) nearby_.emplace(view_.projection, legs_);
  }

  void MoveTo(LatLon position) {
    SetEnd(position);
    turn_end_.reset();
  }

  // Off the origin, the first leg may bend a little way out.
  void DrawDepartureTurn(double radius_nm, const RoutePens& pens) {
    if (route.stpos != 1 || segment_.from_id != legs_[0].id || BreaksLine(LegAt(legs_, 1))) return;
    const DistanceCourse leg = GreatCircleDistanceCourse(legs_[0].pos, legs_[1].pos);
    if (leg.distance < kShortestDepartureLegNm) return;
    const LatLon bend = PointFromCourseDistance(legs_[0].pos, leg.course, kDepartureTurnAfterNm);
    const RouteTurn turn = TurnAt(legs_[0].pos, bend, legs_[1].pos, radius_nm);
    if (turn.angle < kLeastDepartureTurnDeg) return;
    canvas_.Line(End(), view_.Place(bend), pens.line);
    EndTurnAt(DrawRouteCurve(canvas_, view_.projection, turn, pens));
  }

  // Passes over a leg that is not shown: one at a gap, the way back from a missed approach, or one far off the map.
  bool SkipIfHidden(int index) {
    const RouteLeg& before = legs_[index - 1];
    const LatLon to = legs_[index].pos;
    const bool far = IsFarOff(index);  // first: most legs of a long route are, and the others cost more to ask
    const bool closing = index == LastIndex(legs_) && before.IsMissedApproach();
    if (!far && !closing && !Breaks(index - 1) && !Breaks(index)) return false;
    MoveTo(to);
    return true;
  }

  // Null where the corner stays sharp. The radius is at most half the way in when it is `within_inbound`.
  const RouteCorner* CornerAtLeg(int index, double radius_nm, bool within_inbound, double reach_nm) const {
    const RouteLeg& leg = legs_[index];
    const RouteLeg& next = LegAt(legs_, index + 1);
    if (Breaks(index + 1) || (index + 1 == LastIndex(legs_) && leg.IsMissedApproach())) return nullptr;
    if ((index == 1 && segment_.from_id == kViaDirect) || (index == route.stpos && IsIntercept(leg))) return nullptr;
    if (WayTo(index).distance >= reach_nm || IsFarOut(End()) || IsFarOut(PlaceOf(index))) return nullptr;
    return corner_chains.At(
        legs_, index,
        {LegStart(index), leg.pos, next.pos, radius_nm, within_inbound, leg.flyover != 0, AskedDirection(leg)});
  }

  void DrawLeg(int index, const RouteCorner* corner, const RoutePens& pens) {
    const RouteLeg& leg = legs_[index];
    if (corner && crowded_) return DrawCrowdedCorner(index, *corner, pens);
    if (corner && !leg.flyover) {
      const Point turn_start = view_.Place(corner->arc.front());
      DrawLine(End(), turn_start, pens);
      DrawArc(turn_start, *corner, pens);
      return EndTurnAt(corner->arc.back());
    }
    const Point waypoint = PlaceOf(index);
    DrawLine(End(), waypoint, pens);
    MoveTo(leg.pos);
    if (!corner) return;
    DrawArc(waypoint, *corner, pens);
    EndTurnAt(corner->arc.back());
  }

  // Where the line has placed that position since it last looked at two others.
  std::optional<WaypointPlaces::Place> PlacedAt(LatLon position) const {
    for (const Known& known : known_) {
      if (known.position == position && known.way.distance >= 0 && known.place)
        return {{known.way.distance, *known.place}};
    }
    return std::nullopt;
  }

 private:
  // A crowded map leaves out a line that lies wholly to one side of what its clip lets through, with room for the
  // widest of its pens.
  void DrawLine(Point from, Point to, const RoutePens& pens) {
    if (crowded_) {
      constexpr double kEdgeRoom = 2;  // a pen's shading, and its square end at a slant
      const double room = std::max(pens.line.width, pens.swath ? pens.swath->width : 0) + kEdgeRoom;
      const Rect shown = view_.shown.Grown(room);
      if ((from.x < shown.x && to.x < shown.x) || (from.x > shown.Right() && to.x > shown.Right()) ||
          (from.y < shown.y && to.y < shown.y) || (from.y > shown.Bottom() && to.y > shown.Bottom())) {
        return;
      }
    }
    DrawRouteLine(canvas_, from, to, pens);
  }

  void DrawArc(Point start, const RouteCorner& corner, const RoutePens& pens) {
    if (IsArcShown(view_, start, corner)) DrawRouteArc(canvas_, view_.projection, corner.arc, pens);
  }

  // A crowded map places a turn, and where it ends, from its waypoint.
  void DrawCrowdedCorner(int index, const RouteCorner& corner, const RoutePens& pens) {
    const Point at = PlaceOf(index);
    const Known& known = Look(legs_[index].pos, index);
    const CornerOnMap placed = known.nearby
                                   ? CornerOnMap(view_.projection, corner, at, known.north.sin, known.north.cos)
                                   : CornerOnMap(view_.projection, corner, at, WayTo(index));
    const Point turn_start = placed.ArcStart();
    DrawLine(End(), turn_start, pens);
    if (IsArcShown(view_, turn_start, corner)) placed.DrawArc(canvas_, pens);
    EndTurnAt(corner.end, placed.ArcEnd());
  }

  void EndTurnAt(LatLon position, std::optional<Point> place = std::nullopt) {
    SetEnd(position);
    end_place_ = place;
    turn_end_ = position;
  }

  // Where the line has got to is placed on the map only when something is drawn from there.
  void SetEnd(LatLon position) {
    end_ = position;
    end_place_.reset();
    has_end_ = true;
  }
  Point End() const {
    if (end_place_) return *end_place_;
    return has_end_ ? PlaceOf(end_) : Point{};  // the map starts at its centre
  }

  // Each leg is asked whether it breaks the line as the leg after one, as itself and as the leg before one.
  bool Breaks(int index) const {
    for (const Break& known : breaks_) {
      if (known.index == index) return known.breaks;
    }
    next_break_ = (next_break_ + 1) % Count(breaks_);
    breaks_[next_break_] = {index, BreaksLine(LegAt(legs_, index))};
    return breaks_[next_break_].breaks;
  }

  // A leg asks for the way to each of its ends, and for their places, several times over: the last two are kept. A
  // waypoint placed from the first of its block has no course from the map's reference.
  struct Known {
    LatLon position;
    DistanceCourse way;
    std::optional<Point> place;
    bool nearby = false;  // placed from the first of its block, with its north
    NearbyPlaces::North north;
  };
  // `leg`, where the position is that leg's waypoint.
  Known& Look(LatLon position, int leg = -1) const {
    for (Known& known : known_) {
      if (known.position == position && known.way.distance >= 0) return known;
    }
    next_known_ = 1 - next_known_;
    Known& known = known_[next_known_];
    if (const auto placed = nearby_ && leg >= 0 ? nearby_->Of(leg) : std::nullopt) {
      return known = {position, {placed->distance_nm, std::nan("")}, placed->at, true, placed->north};
    }
    return known = {position, view_.projection.Way(position), std::nullopt};
  }
  DistanceCourse WayTo(LatLon position) const { return Look(position).way; }
  DistanceCourse WayTo(int leg) const { return Look(legs_[leg].pos, leg).way; }
  Point PlaceOf(LatLon position, int leg = -1) const {
    Known& known = Look(position, leg);
    if (!known.place) known.place = view_.projection.Place(known.way.distance, known.way.course);
    return *known.place;
  }
  Point PlaceOf(int leg) const { return PlaceOf(legs_[leg].pos, leg); }

  // No part of the way from the line's end to leg `to`'s waypoint comes within the reach.
  bool IsFarOff(int to) const {
    const double reach = view_.projection.units_per_nm * ActiveReachNm(view_);
    if (end_place_) return PassesFartherThan(*end_place_, PlaceOf(to), reach);
    // Placing a waypoint of a crowded map costs less than telling by the courses.
    if (nearby_) return PassesFartherThan(End(), PlaceOf(to), reach);
    return AreBothFarOff(legs_[to].pos, reach) || PassesFartherThan(End(), PlaceOf(to), reach);
  }

  // A point between two others lies at least as far out as the nearer of them, shrunk by the cosine of half the
  // angle between them as seen from the centre. Far legs are told by that, before any of them is placed.
  bool AreBothFarOff(LatLon to, double reach) const {
    const DistanceCourse from_way = WayTo(end_);
    const DistanceCourse to_way = WayTo(to);
    const double turn = std::abs(from_way.course - to_way.course);  // courses run from 0 to below 360
    const double apart = std::min(turn, 360 - turn);
    constexpr double kWidestAngle = 120;  // whose half has a cosine of one half
    const double nearest = 0.5 * std::min(from_way.distance, to_way.distance) * view_.projection.units_per_nm;
    return apart <= kWidestAngle && nearest > reach * (1 + 1e-6) + 1e-6;  // with room for rounding
  }

  Canvas& canvas_;
  const NdMapView& view_;
  const RouteLegs& legs_;
  const LnavSegment& segment_;
  LatLon end_;
  std::optional<Point> end_place_;  // where a crowded map placed the end of the last turn
  bool has_end_ = false;
  bool crowded_ = false;
  std::optional<LatLon> turn_end_;
  std::optional<NearbyPlaces>& nearby_;  // on a crowded map
  struct Break {
    int index = std::numeric_limits<int>::min();  // none yet
    bool breaks = false;
  };
  mutable std::array<Break, 3> breaks_;
  mutable int next_break_ = 0;
  mutable std::array<Known, 2> known_{Known{.way = {-1, 0}}, Known{.way = {-1, 0}}};  // -1: nothing yet
  mutable int next_known_ = 0;
};

// The guidance measures the active leg from the end of the turn that the map shows before it. A direct-to
// starts where it was made.
void StartActiveLeg(RouteLine& line) {
  const RouteLeg& leg = ActiveLeg(route.stpos);
  const bool own_start = lnav.segment.from_id == kViaDirect;
  if (own_start || !line.turn_end()) return line.MoveTo(IsIntercept(leg) ? InterceptStart(leg) : lnav.segment.from);
  if (lnav.segment.from.lat != line.turn_end()->lat) lnav.segment.from_moved = true;
  lnav.segment.from = *line.turn_end();
}

// Where the turn at the active waypoint ends, for the guidance to start the next leg from if it passes the waypoint
// before the map's next pass.
void KeepTurnEndAhead(const RouteLine& line, const RouteCorner* corner) {
  const std::optional<LatLon> end = corner ? line.turn_end() : std::nullopt;
  lnav.turn_end_ahead = {ActiveLeg(route.stpos).pos, ActiveLeg(route.stpos + 1).pos, end};
}

// `pens` are the active route's own.
RoutePens PensOfActiveLeg(const RoutePens& pens, int index) {
  if (IsMissedApproachAhead(index)) return {{Cyan(), 2}};
  if (index == route.stpos && IsIntercept(ActiveLeg(index))) return {White()};
  return pens;
}

}  // namespace

int FirstMapLeg() { return std::max(route.stpos - 2, 0); }

void WaypointPlaces::Restart(int legs) {
  if (++map_ == 0) {  // after four thousand million maps: the old stamps would come back
    kept_.clear();
    map_ = 1;
  }
  if (Count(kept_) < legs) kept_.resize(legs);
}

void WaypointPlaces::Keep(int index, const Place& place) {
  if (index >= 0 && index < Count(kept_)) kept_[index] = {place, map_};
}

const WaypointPlaces::Place* WaypointPlaces::Find(int index) const {
  return index >= 0 && index < Count(kept_) && kept_[index].map == map_ ? &kept_[index].place : nullptr;
}

ModifiedStart StartOfModifiedRoute() {
  const int active = ModifiedActiveLegIndex();
  const int index = active >= 1 && active <= ModifiedLegCount() ? active - 1 : 0;
  const LnavSegment& segment = route.modified_lnav_segment;
  const RouteLeg& leg = ModifiedLeg(index);
  const bool own_start = segment.from.lat != 0 && (segment.from_id == kViaDirect || segment.from_id == leg.id);
  return own_start ? ModifiedStart{index, segment.from_id, segment.from} : ModifiedStart{index, leg.id, leg.pos};
}

void DrawActiveLegs(Canvas& canvas, const NdMapView& view, WaypointPlaces& places,
                    std::optional<NearbyPlaces>& nearby) {
  RouteLine line(canvas, view, route.active_route_legs, lnav.segment, nearby);
  line.MoveTo(ActiveLeg(FirstMapLeg()).pos);
  const RoutePens pens = ActivePens(view);
  line.DrawDepartureTurn(PredictedTurnRadius(ActiveLeg(1)), pens);
  // The active leg's start is kept for the guidance, even off the map.
  const int off_map = FirstLegOffMapForGood(route.active_route_legs, view, route.stpos);
  line.CrowdIfMoreThan(std::min(off_map, FpCnt() + 1) - FirstMapLeg());
  for (int index = FirstMapLeg() + 1; index <= FpCnt() && index < off_map; ++index) {
    if (index == route.stpos) StartActiveLeg(line);
    const bool hidden = line.SkipIfHidden(index);
    if (!hidden) {
      const auto corner = line.CornerAtLeg(index, PredictedTurnRadius(ActiveLeg(index)), true, ActiveReachNm(view));
      line.DrawLeg(index, corner, PensOfActiveLeg(pens, index));
      if (index == route.stpos) KeepTurnEndAhead(line, corner);
    }
    if (auto placed = line.PlacedAt(ActiveLeg(index).pos)) {
      placed->line_reaches = !hidden;
      places.Keep(index, *placed);
    }
  }
}

void DrawModifiedLegs(Canvas& canvas, const NdMapView& view) {
  const RoutePens pens{{Cyan(), 1, kDashed}};
  const ModifiedStart start = StartOfModifiedRoute();
  std::optional<NearbyPlaces> nearby;
  RouteLine line(canvas, view, route.modified_route_legs, route.modified_lnav_segment, nearby);
  line.MoveTo(start.pos);
  line.DrawDepartureTurn(PlannedTurnRadius(ModifiedLeg(1)), pens);
  // An intercept starts from a point of its own, which may lie on the map when its leg does not.
  const bool intercepts = route.stpos <= ModifiedLegCount() && IsIntercept(ModifiedLeg(route.stpos));
  const int off_map = FirstLegOffMapForGood(route.modified_route_legs, view, intercepts ? route.stpos : start.index);
  line.CrowdIfMoreThan(std::min(off_map, ModifiedLegCount() + 1) - start.index);
  for (int index = start.index + 1; index <= ModifiedLegCount() && index < off_map; ++index) {
    const RouteLeg& leg = ModifiedLeg(index);
    if (index == route.stpos && IsIntercept(leg)) line.MoveTo(InterceptStart(leg));
    if (line.SkipIfHidden(index)) continue;
    line.DrawLeg(index, line.CornerAtLeg(index, PlannedTurnRadius(leg), false, ModifiedReachNm(view)), pens);
  }
}

}  // namespace k40::deck
