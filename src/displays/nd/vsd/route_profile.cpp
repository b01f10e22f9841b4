/*
 * Draws the route ahead of the aircraft as a chain of line pieces, with waypoint labels, altitude
 * limits and the climb, descent and step points. WalkRoute supplies the stretches in flying order,
 * and one ProfileWalk must take them in that order, because it carries the end of the line, the
 * distance flown and the points still to be placed from one stretch to the next. The walk ends
 * with the first waypoint that lies beyond the picture.
 */
#include <algorithm>
#include <optional>

#include "displays/nd/route/missed_approach.h"
#include "displays/nd/vsd/frame.h"
#include "fmc/headings.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr int kLastWaypointBeyondX = 514;
constexpr int kDropLineTop = -98;
constexpr double kLowestWindowFt = 1000;

// The top of climb, the top of descent or the step-climb point.
struct Marker {
  LatLon position;
  bool ahead = false;  // still to be placed

  // Its distance along the stretch, for the first stretch that it lies on.
  std::optional<double> PlaceOn(const RouteStretch& stretch) {
    if (!ahead) return std::nullopt;
    const DistanceCourse way = GreatCircleDistanceCourse(stretch.from, position);
    // The distance is measured straight from the start of the stretch, and the course test rejects
    // a point behind that start. On a 30 NM stretch, a point 12 NM away and 10 degrees off course
    // is placed at 12; one 12 NM behind stays for a later stretch.
    if (way.distance > stretch.distance_nm || AngleDifference(way.course, stretch.true_course) >= 90)
      return std::nullopt;
    // Cleared on the first match, so that a later stretch that also passes the test cannot place
    // the point again. DrawnAltitude reads the same flag to tell whether the climb is still going
    // on.
    ahead = false;
    return way.distance;
  }
};

std::string RestrictionText(const RouteLeg& leg) {
  // A zero altitude stands for a window between two limits: 8000 and 12000 ft give "80A120B".
  if (leg.alt_restr == 0 && std::min(leg.alt_above, leg.alt_below) >= kLowestWindowFt) {
    return Format("%.0fA%.0fB", leg.alt_above / 100, leg.alt_below / 100);
  }
  const std::string altitude = Format("%.0f", leg.alt_restr);
  if (leg.step_alt > 0) return altitude + "S";
  if (leg.restr_type == AltitudeRule::AtOrAbove) return altitude + "A";
  return leg.restr_type == AltitudeRule::AtOrBelow ? altitude + "B" : altitude;
}

void DrawWaypointLabels(Canvas& canvas, const RouteLeg& leg, double x, Color color) {
  canvas.Line({x, 0}, {x, kDropLineTop}, VsdDashedPen(color));
  canvas.Text(leg.id, {x - 9, kDropLineTop - 12}, VsdLabel(color));
  if (!leg.HasAltitudeRestriction() || leg.alt_restr == kUnset) return;
  const std::string text = RestrictionText(leg);
  // Eight units for each character blank out the dashed line behind the text.
  canvas.FillRectangle({x - 9, kDropLineTop, 8 * Count(text), 13}, Black());
  canvas.Text(text, {x - 9, kDropLineTop}, VsdLabel(color));
}

// A triangle stands on the forbidden side of each limit.
void DrawRestrictionSymbols(Canvas& canvas, const VsdFrame& frame, const RouteLeg& leg, double x, Color color) {
  if (!leg.HasAltitudeRestriction()) return;
  const auto triangle = [&](double window_limit, int height) {
    const double y = frame.Y(leg.alt_restr == 0 ? window_limit : leg.alt_restr);
    canvas.Polygon({{x, y}, {x + 3, y + height}, {x - 3, y + height}}, {color, 2});
  };
  // Up is negative, so -6 puts the base above the limit and 6 puts it below. An exact altitude
  // passes both tests and gets two triangles that meet at it.
  if (leg.restr_type != AltitudeRule::AtOrAbove) triangle(leg.alt_below, -6);
  if (leg.restr_type != AltitudeRule::AtOrBelow) triangle(leg.alt_above, 6);
}

void DrawMarker(Canvas& canvas, const char* text, Point at, const TextStyle& style) {
  canvas.Text(text, at + Point{5, -5}, style);
  canvas.Ellipse(Rect::Around(at, 2), Green());
}

// Draws the route from the aircraft on, a waypoint at a time.
class ProfileWalk {
 public:
  ProfileWalk(Canvas& canvas, const VsdFrame& frame)
      : canvas_(canvas), frame_(frame), end_(frame.X(0), frame.Y(flight.plane_alt)) {}

  double x() const { return end_.x; }

  void Draw(const RouteStretch& stretch) {
    const RouteLeg& leg = ActiveLeg(stretch.leg);
    peak_ft_ = std::max(peak_ft_, leg.alt);
    cruise_reached_ = cruise_reached_ || leg.alt == perf.cruise_alt;
    // The three points are placed before the stretch is added to the distance flown, because XOf
    // counts from the start of the stretch.
    const std::optional<double> toc_x = XOf(toc_.PlaceOn(stretch));
    const std::optional<double> tod_x = XOf(tod_.PlaceOn(stretch));
    const std::optional<double> step_x = XOf(step_.PlaceOn(stretch));
    flown_nm_ += stretch.distance_nm;

    const Color color = stretch.leg == ActiveWaypointIndex() ? Magenta() : White();
    const double cruise_y = frame_.Y(perf.cruise_alt);
    const Point waypoint{frame_.X(flown_nm_), frame_.Y(tod_x ? leg.alt : toc_x ? perf.cruise_alt : DrawnAltitude(leg))};
    DrawWaypointLabels(canvas_, leg, waypoint.x, color);
    if (toc_x) LineTo({*toc_x, cruise_y}, Magenta());
    // Level flight up to the top of descent: end_ is at cruise altitude if the top of climb was
    // drawn on this same stretch, otherwise at the previous waypoint.
    if (tod_x) LineTo({*tod_x, end_.y}, Magenta());
    const bool missed = IsMissedApproachAhead(stretch.leg) || IsMissedApproachAhead(previous_leg_);
    LineTo(waypoint, missed ? Cyan() : Magenta());
    DrawRestrictionSymbols(canvas_, frame_, leg, waypoint.x, color);

    const TextStyle style = frame_.full_size ? Bold(10, Green()) : VsdLabel(Green());
    if (toc_x) DrawMarker(canvas_, "T/C", {*toc_x, cruise_y}, style);
    if (tod_x) DrawMarker(canvas_, "T/D", {*tod_x, frame_.Y(peak_ft_)}, style);
    if (step_x && leg.step_alt > 0) DrawMarker(canvas_, "S/C", waypoint, style);
    if (step_x && leg.step_alt <= 0) DrawMarker(canvas_, "S/C", {*step_x, cruise_y}, VsdLabel(Green()));
    previous_leg_ = stretch.leg;
  }

 private:
  std::optional<double> XOf(std::optional<double> along_stretch_nm) const {
    return along_stretch_nm ? std::optional(frame_.X(flown_nm_ + *along_stretch_nm)) : std::nullopt;
  }

  // A free waypoint whose altitude the aircraft has climbed past is drawn level with the aircraft.
  double DrawnAltitude(const RouteLeg& leg) const {
    // With the aircraft climbing through 15000 ft, a free waypoint stored at 12000 is drawn at
    // 15000, and one stored at 20000 stays there.
    const bool climbing = (marked_ ? toc_.ahead : !vnav.toc) && !cruise_reached_;
    const bool free = !leg.HasAltitudeRestriction() && leg.restr_type != AltitudeRule::AtOrBelow;
    return climbing && free && peak_ft_ > leg.alt ? std::max(leg.alt, flight.plane_alt) : leg.alt;
  }

  void LineTo(Point to, Color color) {
    canvas_.Line(end_, to, {color, 2});
    end_ = to;
  }

  Canvas& canvas_;
  const VsdFrame& frame_;
  Point end_;  // of the line so far
  int previous_leg_ = route.stpos - 1;
  double flown_nm_ = 0;
  double peak_ft_ = perf.cruise_alt;
  bool cruise_reached_ = false;

  // Declared before the markers, whose initialisers read it; members are initialised in order of
  // declaration.
  const bool marked_ = HasActiveRoute() && !vnav.tod;
  Marker toc_{predictions.toc_pos, marked_ && !vnav.toc};
  Marker tod_{predictions.tod_pos, marked_};
  Marker step_{predictions.step_pos, marked_&& predictions.step_pos.lat != 0};
};

}  // namespace

void DrawVsdRouteProfile(Canvas& canvas, const VsdFrame& frame) {
  if (!HasActiveLeg()) return;
  ProfileWalk walk(canvas, frame);
  for (const RouteStretch& stretch : WalkRoute(route.active_route_legs, flight.plane_pos, route.stpos, FpCnt())) {
    walk.Draw(stretch);
    // Tested after drawing, so that the line runs on to the first waypoint past the edge instead
    // of stopping short of it.
    if (walk.x() > kLastWaypointBeyondX) return;
  }
}

}  // namespace k40::deck
