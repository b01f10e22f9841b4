// Airports, alternates, stations and waypoints.

#include "cdu/navigation_state.h"
#include "cdu/state.h"
#include "common/conversions.h"
#include "common/flight_data.h"
#include "controls/state/radios.h"
#include "displays/give_way.h"
#include "displays/nd/layers/layers.h"
#include "displays/nd/layers/map_symbols.h"
#include "displays/palette.h"
#include "navdata/alternates.h"
#include "navdata/geodesy.h"
#include "navdata/nearest.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// A point is drawn within one and a half ranges, and this much more.
constexpr double kAirportMarginNm = 10;
constexpr double kStationMarginNm = 50;
constexpr double kLongestLabelledRangeNm = 640;
constexpr double kLongestBearingLineNm = 200;
constexpr int kVorSlotsSearched = 8;
constexpr int kAirportsPerPart = 200;  // looked at, most of them too far away to be drawn

TextStyle PointLabel(Color color) { return Bold(config.NdFontSizeAdj + 10, color); }

// Places the points of one layer that lie near enough to be drawn, within one and a half ranges and a margin.
// Layers look through thousands of candidates in a band of latitude, and most lie too far east or west: the
// haversine sets a difference of longitude past which a point is surely out of reach, wherever it lies in the band.
class NearPoints {
 public:
  NearPoints(const NdMapView& view, double margin_nm) : view_(view), limit_nm_(1.5 * view.range_nm + margin_nm) {
    const LatLon centre = view.projection.reference;
    const double arc = limit_nm_ / kNmPerDegree;  // degrees of a great circle
    const double farthest_lat = std::abs(centre.lat) + arc;
    if (arc >= 180 || farthest_lat >= 90) return;
    const double narrowing = CosDeg(centre.lat) * CosDeg(farthest_lat);
    const double sine = SinDeg(arc / 2) / std::sqrt(narrowing);
    if (sine < 1) widest_lon_deg_ = 2 * Degrees(std::asin(sine)) * (1 + 1e-6) + 1e-7;  // a little more, for rounding
  }

  // Nothing for a point too far away to be drawn.
  std::optional<Point> Place(LatLon position) const {
    const LatLon centre = view_.projection.reference;
    if (std::abs(position.lat - centre.lat) * kNmPerDegree > limit_nm_) return std::nullopt;
    const double east = std::abs(position.lon - centre.lon);
    if (std::min(east, 360 - east) > widest_lon_deg_) return std::nullopt;
    const DistanceCourse way = view_.projection.Way(position);
    if (way.distance > limit_nm_) return std::nullopt;
    const Point at = view_.projection.Place(way.distance, way.course);
    return Rect::Around({}, kDuHeight).Contains(at) ? std::optional(at) : std::nullopt;
  }

 private:
  static constexpr double kNmPerDegree = 60;
  const NdMapView& view_;
  const double limit_nm_;
  double widest_lon_deg_ = 360;  // no point is ruled out by longitude alone
};

void DrawStation(Canvas& canvas, Point at, std::string_view ident, bool is_vor, bool tuned) {
  DrawMapSymbol(canvas, is_vor ? MapSymbolKind::WideLobedHexagon : MapSymbolKind::Hexagon,
                tuned ? SymbolColor::Green : SymbolColor::Cyan, at - Point{2, 4});
  canvas.Text(ident.substr(0, 7), at + Point{9, -2}, PointLabel(tuned ? Green() : Cyan()));
}

// The nearby VOR on the receiver's frequency, by preference the one that it was tuned to automatically.
const NavFix* TunedStation(Side receiver) {
  if (receivers.vor[receiver].signal <= 0) return nullptr;
  const NearestTable& table = nearest.nearest_vor_table;
  const auto matches = [&](int slot) {
    return slot >= 1 && HasIndex(table, slot) && !table[slot].freq.empty() &&
           FrequencyFromText(table[slot].freq) == vor_tuning[receiver].freq;
  };
  const int chosen = receiver == Side::Left ? nearest.autotune_vor1_slot : nearest.autotune_vor2_slot;
  if (matches(chosen)) return &table[chosen];
  for (int slot = 1; slot <= kVorSlotsSearched; ++slot) {
    if (matches(slot)) return &table[slot];
  }
  return nullptr;
}

void DrawBearingLine(Canvas& canvas, const NdMapView& view, Side receiver) {
  const NavFix* station = TunedStation(receiver);
  if (!station) return;
  const DistanceCourse way = GreatCircleDistanceCourse(flight.plane_pos, station->pos);
  if (way.distance >= kLongestBearingLineNm) return;
  const Point at = view.Place(station->pos);
  DrawStation(canvas, at, receivers.vor[receiver].ident, true, true);
  canvas.Line({}, at, Green());

  // The radial reads upright along the line.
  const double bearing = Wrap360(way.course - view.projection.up);
  const bool on_the_right = bearing <= 180;
  const auto scope = canvas.Save();
  canvas.Rotate(on_the_right ? bearing - 90 : bearing + 90);
  canvas.Text(Format("R-%03.0f", receivers.vor[receiver].bearing), {on_the_right ? 15 : -50, -10}, PointLabel(Green()));
}

void DrawPickedPosition(Canvas& canvas, const NdMapView& view) {
  const Point at = view.Place(view.settings().nd_picked_pos);
  const std::string& entry = cdus[view.side].scratchpad;
  canvas.Text(entry, at - Point{3.5 * Count(entry), 15}, Bold(config.NdFontSizeAdj + 8));
  canvas.Line(at - Point{5, 0}, at + Point{5, 0}, White());
  canvas.Line(at - Point{0, 5}, at + Point{0, 5}, White());
  canvas.Ellipse(Rect::Around(at, 5), White());
}

}  // namespace

// There are thousands of airports in a map list, so the simulation may come in between groups of them. The list is in
// the database's order. Another map may cut it around its own centre meanwhile, so it is cut again around this one's
// where need be, and a list cut around a centre near this one holds every airport near the map too: the drawing goes
// on after the last airport that it looked at.
void DrawNdAirports(Canvas& canvas, const NdMapView& view) {
  UpdateMapAirports(view.projection.reference);
  const NearPoints near(view, kAirportMarginNm);
  std::size_t next = 0;
  for (int looked = 0; next < nearby.map_airports.points.size(); ++looked) {
    if (looked > 0 && looked % kAirportsPerPart == 0) {
      const std::uint32_t last = nearby.map_airports.points[next - 1].index();
      const LatLon scanned = nearby.map_airports.scan_pos;
      GiveWayBetweenParts();
      UpdateMapAirports(view.projection.reference);
      const PointRefs& airports = nearby.map_airports.points;
      if (nearby.map_airports.scan_pos != scanned) {
        next = std::ranges::upper_bound(airports, last, {}, &PointRef::index) - airports.begin();
      }
      if (next >= airports.size()) break;
    }
    const PointRef airport = nearby.map_airports.points[next++];
    const std::optional<Point> at = near.Place(airport->pos);
    if (!at) continue;
    if (view.range_nm > kLongestLabelledRangeNm) {
      canvas.Text("*", *at - Point{4, 4}, PointLabel(White()));
    } else {
      canvas.Ellipse(Rect::Around(*at, 3), {Cyan(), 1.5});
      canvas.Text(Slice(airport->ident, 0, 5), *at + Point{2, 5}, PointLabel(Cyan()));
    }
  }
}

void DrawNdAlternates(Canvas& canvas, const NdMapView& view) {
  UpdateMapAirports(view.projection.reference);
  if (view.range_nm > kLongestLabelledRangeNm) return;
  const NearPoints near(view, kAirportMarginNm);
  for (const AlternateEntry& alternate : alternates.alternate_list) {
    const std::optional<Point> at = near.Place(alternate.pos);
    if (!at || alternate.empty()) continue;
    canvas.Ellipse(Rect::Around(*at, 5.5), {Cyan(), 1.5});
    canvas.CentredText("A", *at, PointLabel(Cyan()));
    canvas.Text(Slice(alternate.ident, 0, 5), *at + Point{2, 5}, PointLabel(Cyan()));
  }
}

void DrawNdVors(Canvas& canvas, const NdMapView& view) {
  const NdSettings& nd = view.settings();
  UpdateMapNavaids(view.projection.reference);
  if (nd.nd_sta_on) {
    const NearPoints near(view, kStationMarginNm);
    for (const PointRef navaid : nearby.map_navaids.points) {
      const std::optional<Point> at = near.Place(navaid->pos);
      if (at) DrawStation(canvas, *at, navaid->ident, navaid->kind == "V", false);
    }
  }
  if (view.IsPlan()) {
    if (nd.nd_picked_pos.lat != 0) DrawPickedPosition(canvas, view);
  } else if (nd.nd_pos_on) {
    for (const Side receiver : kSides) DrawBearingLine(canvas, view, receiver);
  }
}

void DrawNdTunedVors(Canvas& canvas, const NdMapView& view) {
  for (const Side receiver : kSides) {
    const NavFix* station = TunedStation(receiver);
    const std::optional<Point> at = station ? NearPoints(view, 0).Place(station->pos) : std::nullopt;
    if (at) DrawStation(canvas, *at, station->ident, true, true);
  }
}

void DrawNdWaypoints(Canvas& canvas, const NdMapView& view) {
  UpdateMapFixes(view.projection.reference);
  const NearPoints near(view, kStationMarginNm);
  for (const PointRef fix : nearby.map_fixes.points) {
    const std::optional<Point> at = near.Place(fix->pos);
    if (!at) continue;
    DrawMapSymbol(canvas, MapSymbolKind::Triangle, SymbolColor::Cyan, *at);
    canvas.Text(Slice(fix->ident, 0, 7), *at + Point{5, 7}, PointLabel(Cyan()));
  }
}

}  // namespace k40::deck
