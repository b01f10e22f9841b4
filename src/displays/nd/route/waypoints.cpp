#include "cdu/route_pages_state.h"
#include "displays/nd/layers/map_symbols.h"
#include "displays/nd/route/parts.h"
#include "fmc/estimates.h"
#include "fmc/state.h"
#include "route/procedures/selection.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kEtaAboveKt = 100;
constexpr double kAirportCircleFromRangeNm = 80;  // the runway is too small to see from there on

// Three quarters of the size that the setting counts from, so that the lines of a label lie 8 units apart.
TextStyle RouteLabel(Color color = White()) { return Bold(0.75 * (12 + config.NdFontSizeAdj), color); }

bool HasStar(const RouteLeg& leg) { return leg.HasPosition() && leg.id != kVectorsId; }
bool IsRunway(const RouteLeg& leg) { return leg.id.starts_with("RW"); }

// An airport whose runway is selected is labelled with that runway instead.
bool IsNamed(const RouteLegs& legs, int index) {
  if (index == 0) return !departures.dep_runway_selected;
  return index < LastIndex(legs) || !arrivals.arr_runway_selected;
}

void DrawWaypointData(Canvas& canvas, int index, Point at, Color color) {
  const RouteLeg& leg = ActiveLeg(index);
  const bool restricted = leg.restr_code == Restriction::Altitude;
  if (restricted) canvas.Text(Format("%.0f", leg.alt), at + Point{7, 11}, RouteLabel(color));
  if (flight.ground_speed <= kEtaAboveKt) return;
  const double distance = DistanceAlongRoute(route.active_route_legs, flight.plane_pos, route.stpos, index);
  if (distance <= 0) return;
  canvas.Text(EtaAtDistance(distance, flight.ground_speed).Text(), at + Point{7, restricted ? 19 : 12},
              RouteLabel(color));
}

// The y of each text from the airport's place.
struct AirportLabel {
  int runway_alone;
  int ident;
  int runway_under_ident;
};

void DrawAirport(Canvas& canvas, const NdMapView& view, const RouteLeg& leg, AirportLabel label, double reach_nm) {
  if (view.projection.DistanceTo(leg.pos) >= reach_nm) return;
  const Point at = view.Place(leg.pos);
  const bool circled = view.range_nm >= kAirportCircleFromRangeNm;
  if (circled) {
    canvas.Ellipse(Rect::Around(at, 4), White());
    canvas.Text(leg.id, at + Point{7, label.ident}, RouteLabel());
  }
  canvas.Text(leg.rwy, at + Point{7, circled ? label.runway_under_ident : label.runway_alone}, RouteLabel());
}

}  // namespace

// The From point stands in for the first leg shown.
void DrawActiveWaypoints(Canvas& canvas, const NdMapView& view) {
  const int first = FirstMapLeg();
  const int beyond = FirstStarBeyond(route.active_route_legs, view, first, ActiveReachNm(view));
  for (int index = first; index <= FpCnt() && index < beyond; ++index) {
    const RouteLeg& leg = ActiveLeg(index);
    const bool from_point = index == first;
    const LatLon position = from_point ? lnav.segment.from : leg.pos;
    // Most of a long route lies out of reach, and that is the quickest thing to ask.
    if (view.projection.DistanceTo(position) > ActiveReachNm(view)) continue;
    if (from_point && lnav.segment.from_id == ActiveLeg(first + 1).id) continue;
    if (!HasStar(leg) || (leg.IsMissedApproachPoint() && IsRunway(leg))) continue;

    const Point at = view.Place(position);
    const std::string& ident = from_point ? lnav.segment.from_id : leg.id;
    const bool active = index == route.stpos;
    const Color color = active ? Magenta() : White();
    DrawMapSymbol(canvas, MapSymbolKind::Star, active ? SymbolColor::Magenta : SymbolColor::White, at - Point{0, 8});
    if (active || IsNamed(route.active_route_legs, index)) {
      canvas.Text(ident, at + Point{7, 3}, RouteLabel(color));
    }
    if (view.settings().nd_data_on && !from_point) DrawWaypointData(canvas, index, at, color);
  }
}

void DrawModifiedWaypoints(Canvas& canvas, const NdMapView& view) {
  const ModifiedStart start = StartOfModifiedRoute();
  const int beyond = FirstStarBeyond(route.modified_route_legs, view, start.index, ModifiedReachNm(view));
  for (int index = start.index; index <= ModifiedLegCount() && index < beyond; ++index) {
    const RouteLeg& leg = ModifiedLeg(index);
    if (!HasStar(leg) || leg.IsMissedApproachPoint() || IsRunway(leg)) continue;
    const bool from_point = index == start.index;
    const LatLon position = from_point ? start.pos : leg.pos;
    if (view.projection.DistanceTo(position) > ModifiedReachNm(view)) continue;

    const Point at = view.Place(position);
    const std::string& ident = from_point ? start.id : leg.id;
    DrawMapSymbol(canvas, MapSymbolKind::Star, SymbolColor::White, at - Point{0, 8});
    if (IsNamed(route.modified_route_legs, index)) canvas.Text(ident, at + Point{7, 3}, RouteLabel());
  }
}

void DrawRouteAirports(Canvas& canvas, const NdMapView& view) {
  const RouteLegs& legs = HasActiveRoute() ? route.active_route_legs : route.modified_route_legs;
  if (selection.fms_dep_rwy_pos > 0) DrawAirport(canvas, view, legs.front(), {-3, -2, 8}, ActiveReachNm(view));
  if (selection.fms_dest_rwy_pos > 0 && route.stpos != kNoLeg) {
    DrawAirport(canvas, view, legs.back(), {1, 2, 12}, ModifiedReachNm(view));
  }
}

}  // namespace k40::deck
