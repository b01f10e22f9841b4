#include <algorithm>
#include <cmath>
#include <optional>

#include "displays/nd/route/missed_approach.h"
#include "displays/nd/route/parts.h"
#include "displays/nd/route/turn_curves.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "route/editing/legs.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr int kLeastTurnDeg = 15;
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

bool BreaksLine(const RouteLeg& leg) { return !leg.HasPosition() || leg.id == kVectorsId; }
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

double NearestToOrigin(Point from, Point to) {
  const Point way = to - from;
  const double along = DivideOr(-(from.x * way.x + from.y * way.y), way.x * way.x + way.y * way.y, 0);
  const Point nearest = from + way * std::clamp(along, 0.0, 1.0);
  return std::hypot(nearest.x, nearest.y);
}

bool IsFarOut(Point point) { return std::max(std::abs(point.x), std::abs(point.y)) > kFarthestTurnUnits; }

// Draws one route leg after leg, each from where the last one, or its turn, ended.
class RouteLine {
 public:
  RouteLine(Canvas& canvas, const NdMapView& view, const RouteLegs& legs, const LnavSegment& segment)
      : canvas_(canvas), view_(view), legs_(legs), segment_(segment) {}

  const std::optional<LatLon>& turn_end() const { return turn_end_; }
  LatLon LegStart(int index) const { return turn_end_.value_or(LegAt(legs_, index - 1).pos); }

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
    const bool far = IsFarOff(to);  // first: most legs of a long route are, and the others cost more to ask
    const bool closing = before.IsMissedApproach() && index == LastIndex(legs_);
    if (!far && !closing && !BreaksLine(before) && !BreaksLine(legs_[index])) return false;
    MoveTo(to);
    return true;
  }

  // Nothing where the corner stays sharp.
  std::optional<RouteTurn> TurnAtLeg(int index, double radius_nm, double reach_nm) const {
    const RouteLeg& leg = legs_[index];
    const RouteLeg& next = LegAt(legs_, index + 1);
    if (BreaksLine(next) || (leg.IsMissedApproach() && index + 1 == LastIndex(legs_))) return std::nullopt;
    if ((index == 1 && segment_.from_id == kViaDirect) || (index == route.stpos && IsIntercept(leg)))
      return std::nullopt;
    if (view_.projection.DistanceTo(leg.pos) >= reach_nm || IsFarOut(End()) || IsFarOut(view_.Place(leg.pos)))
      return std::nullopt;

    RouteTurn turn = TurnAt(LegStart(index), leg.pos, next.pos, radius_nm);
    if (turn.angle < kLeastTurnDeg || radius_nm > DistanceNm(leg.pos, next.pos)) return std::nullopt;
    if (leg.dep_turn != LegTurn::None) turn.direction = leg.dep_turn == LegTurn::Left ? Side::Left : Side::Right;
    return turn;
  }

  void DrawLeg(int index, const std::optional<RouteTurn>& turn, const RoutePens& pens) {
    const RouteLeg& leg = legs_[index];
    if (turn && !leg.flyover) return EndTurnAt(DrawRouteCurveSegments(canvas_, view_.projection, End(), *turn, pens));
    DrawRouteLine(canvas_, End(), view_.Place(leg.pos), pens);
    MoveTo(leg.pos);
    if (turn) EndTurnAt(DrawRouteCurve(canvas_, view_.projection, *turn, pens));
  }

 private:
  void EndTurnAt(LatLon position) {
    SetEnd(position);
    turn_end_ = position;
  }

  // Where the line has got to is placed on the map only when something is drawn from there.
  void SetEnd(LatLon position) {
    end_ = position;
    end_place_.reset();
  }
  Point End() const {
    if (!end_place_) end_place_ = view_.Place(end_);
    return *end_place_;
  }

  // No part of the way from the line's end to `to` comes within the reach.
  bool IsFarOff(LatLon to) const {
    const double reach = view_.projection.units_per_nm * ActiveReachNm(view_);
    return AreBothFarOff(to, reach) || NearestToOrigin(End(), view_.Place(to)) > reach;
  }

  // A point between two others lies at least as far out as the nearer of them, shrunk by the cosine of half the
  // angle between them as seen from the centre. Far legs are told by that, before any of them is placed.
  bool AreBothFarOff(LatLon to, double reach) const {
    const DistanceCourse from_way = view_.projection.Way(end_);
    const DistanceCourse to_way = view_.projection.Way(to);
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
  mutable std::optional<Point> end_place_ = Point{};  // the map starts at its centre
  std::optional<LatLon> turn_end_;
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

RoutePens PensOfActiveLeg(const NdMapView& view, int index) {
  if (IsMissedApproachAhead(index)) return {{Cyan(), 2}};
  if (index == route.stpos && IsIntercept(ActiveLeg(index))) return {White()};
  return ActivePens(view);
}

}  // namespace

int FirstMapLeg() { return std::max(route.stpos - 2, 0); }

ModifiedStart StartOfModifiedRoute() {
  const int active = ModifiedActiveLegIndex();
  const int index = active >= 1 && active <= ModifiedLegCount() ? active - 1 : 0;
  const LnavSegment& segment = route.modified_lnav_segment;
  const RouteLeg& leg = ModifiedLeg(index);
  const bool own_start = segment.from.lat != 0 && (segment.from_id == kViaDirect || segment.from_id == leg.id);
  return own_start ? ModifiedStart{index, segment.from_id, segment.from} : ModifiedStart{index, leg.id, leg.pos};
}

void DrawActiveLegs(Canvas& canvas, const NdMapView& view) {
  RouteLine line(canvas, view, route.active_route_legs, lnav.segment);
  line.MoveTo(ActiveLeg(FirstMapLeg()).pos);
  line.DrawDepartureTurn(PredictedTurnRadius(ActiveLeg(1)), ActivePens(view));
  for (int index = FirstMapLeg() + 1; index <= FpCnt(); ++index) {
    if (index == route.stpos) StartActiveLeg(line);
    if (line.SkipIfHidden(index)) continue;
    const RouteLeg& leg = ActiveLeg(index);
    const double radius = std::min(PredictedTurnRadius(leg), DistanceNm(line.LegStart(index), leg.pos) / 2);
    line.DrawLeg(index, line.TurnAtLeg(index, radius, ActiveReachNm(view)), PensOfActiveLeg(view, index));
  }
}

void DrawModifiedLegs(Canvas& canvas, const NdMapView& view) {
  const RoutePens pens{{Cyan(), 1, kDashed}};
  const ModifiedStart start = StartOfModifiedRoute();
  RouteLine line(canvas, view, route.modified_route_legs, route.modified_lnav_segment);
  line.MoveTo(start.pos);
  line.DrawDepartureTurn(PlannedTurnRadius(ModifiedLeg(1)), pens);
  for (int index = start.index + 1; index <= ModifiedLegCount(); ++index) {
    const RouteLeg& leg = ModifiedLeg(index);
    if (index == route.stpos && IsIntercept(leg)) line.MoveTo(InterceptStart(leg));
    if (line.SkipIfHidden(index)) continue;
    line.DrawLeg(index, line.TurnAtLeg(index, PlannedTurnRadius(leg), ModifiedReachNm(view)), pens);
  }
}

}  // namespace k40::deck
