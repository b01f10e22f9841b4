#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "cdu/route_pages_state.h"
#include "displays/nd/layers/map_symbols.h"
#include "displays/nd/route/parts.h"
#include "fmc/estimates.h"
#include "fmc/state.h"
#include "route/procedures/selection.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kEtaAboveKt = 100;
constexpr double kAirportCircleFromRangeNm = 80;  // the runway is too small to see from there on

// Three quarters of the size that the setting counts from, so that the lines of a label lie 8 units apart.
TextStyle RouteLabel(Color color = White()) { return Bold(0.75 * (12 + config.NdFontSizeAdj), color); }

// What a waypoint's star and its labels cover around its place: the star stands on it, and the ident, altitude and
// ETA lines run to its right. Each text is given the room of its longest line and of a glyph's swing past its advance.
Rect StarAndLabels(std::string_view ident) {
  constexpr double kStarHalfWidth = 7.2;  // its points, and half its pen
  constexpr double kStarTop = -8.7;
  constexpr double kLabelLeft = 7;
  constexpr double kLowestLineTop = 19;
  constexpr double kDataCharacters = 7;  // an ETA such as "1801.0Z", or an altitude
  constexpr double kEmsAdvanced = 0.7;   // the display font's 0.6, and room for a wider one
  constexpr double kSwing = 3;
  const double size = RouteLabel().size;
  const double width = kEmsAdvanced * size * std::max(static_cast<double>(ident.size()), kDataCharacters);
  return Rect::Between({-kStarHalfWidth, kStarTop}, {kLabelLeft + width, kLowestLineTop + size}).Grown(kSwing);
}

// How far from its place anything of a star and its labels lies, with the longest ident that a route leg has.
double StarAndLabelsReachUnits() {
  constexpr std::string_view kLongestIdent = "12345678";
  const Rect area = StarAndLabels(kLongestIdent);
  return std::hypot(std::max(-area.x, area.Right()), std::max(-area.y, area.Bottom()));
}

bool Overlap(Rect a, Rect b) { return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom(); }

// The stars that a map draws: those within the reach or, on a crowded map, those of which something, a point or a
// label, comes within the clip.
class StarsOnMap {
 public:
  StarsOnMap(const NdMapView& view, const RouteLegs& legs, int first, double reach_nm) : view_(view) {
    const int off_map = FirstLegOffMapForGood(legs, view, first, StarAndLabelsReachUnits());
    crowded_ = IsCrowded(std::min(off_map, Count(legs)) - first);
    farthest_nm_ = crowded_ ? std::min(reach_nm, FarthestReachingMapNm(view, StarAndLabelsReachUnits())) : reach_nm;
    beyond_ = crowded_ ? off_map : FirstLegBeyond(legs, view, first, reach_nm);
  }

  // The legs from this one on have no star on the map.
  int beyond() const { return beyond_; }
  // Most of a long route lies far off the map, and that is the quickest thing to ask.
  bool IsFarOff(double distance_nm) const { return distance_nm > farthest_nm_; }
  bool crowded() const { return crowded_; }
  bool Reaches(Point at, std::string_view ident) const {
    return !crowded_ || Overlap(StarAndLabels(ident).Moved(at), view_.shown);
  }

 private:
  const NdMapView& view_;
  bool crowded_ = false;
  double farthest_nm_ = 0;
  int beyond_ = 0;
};

// Where the legs placed a waypoint, else where a crowded map places it from the first of its block.
std::optional<WaypointPlaces::Place> KnownPlace(const WaypointPlaces& places, NearbyPlaces* nearby, int index) {
  if (const WaypointPlaces::Place* placed = places.Find(index)) return *placed;
  if (!nearby) return std::nullopt;
  const std::optional<NearbyPlaces::Placed> near = nearby->Of(index);
  if (!near) return std::nullopt;
  return WaypointPlaces::Place{near->distance_nm, near->at};
}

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
void DrawActiveWaypoints(Canvas& canvas, const NdMapView& view, const WaypointPlaces& places,
                         std::optional<NearbyPlaces>& nearby) {
  const int first = FirstMapLeg();
  const StarsOnMap stars(view, route.active_route_legs, first, ActiveReachNm(view));
  if (stars.crowded() && !nearby) nearby.emplace(view.projection, route.active_route_legs);
  NearbyPlaces* const crowded = stars.crowded() ? &*nearby : nullptr;
  for (int index = first; index <= FpCnt() && index < stars.beyond(); ++index) {
    const RouteLeg& leg = ActiveLeg(index);
    const bool from_point = index == first;
    const std::optional<WaypointPlaces::Place> placed = from_point ? std::nullopt : KnownPlace(places, crowded, index);
    const DistanceCourse way =
        placed ? DistanceCourse{placed->distance_nm} : view.projection.Way(from_point ? lnav.segment.from : leg.pos);
    if (stars.IsFarOff(way.distance)) continue;
    if (from_point && lnav.segment.from_id == ActiveLeg(first + 1).id) continue;
    // The line's own answer costs nothing; a long route's every leg would ask.
    const bool star = (placed && placed->line_reaches) || HasStar(leg);
    if (!star || (IsRunway(leg) && leg.IsMissedApproachPoint())) continue;

    const Point at = placed ? placed->at : view.projection.Place(way.distance, way.course);
    const std::string& ident = from_point ? lnav.segment.from_id : leg.id;
    if (!stars.Reaches(at, ident)) continue;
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
  const StarsOnMap stars(view, route.modified_route_legs, start.index, ModifiedReachNm(view));
  for (int index = start.index; index <= ModifiedLegCount() && index < stars.beyond(); ++index) {
    const RouteLeg& leg = ModifiedLeg(index);
    if (!HasStar(leg) || leg.IsMissedApproachPoint() || IsRunway(leg)) continue;
    const bool from_point = index == start.index;
    const DistanceCourse way = view.projection.Way(from_point ? start.pos : leg.pos);
    if (stars.IsFarOff(way.distance)) continue;

    const Point at = view.projection.Place(way.distance, way.course);
    const std::string& ident = from_point ? start.id : leg.id;
    if (!stars.Reaches(at, ident)) continue;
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
