/*
 * Draws the surface of the airport held in `airport_surface`, if it lies near the map's centre.
 * DrawAirportSurfaceMap builds a SurfacePainter for one drawing and calls its layers from the
 * lowest up, pavement first and gates last, so that later ones cover earlier ones. Positions go
 * through the view to map units, and sizes in feet or metres are scaled by the projection's units
 * per nautical mile. Text in either scratchpad can make a taxiway, runway or gate blink in another
 * colour.
 */
#include "navdata/surface/airport_surface.h"

#include <array>
#include <set>

#include "cdu/state.h"
#include "common/flight_data.h"
#include "displays/nd/layers/layers.h"
#include "displays/palette.h"
#include "displays/units/shapes.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr Color kApron{73, 96, 138};
constexpr Color kTaxiway{162, 167, 205};
constexpr Color kRunway{235, 238, 255};
constexpr Color kRunwayEdge{191, 186, 237};
constexpr Color kRunwayMarking{100, 118, 159};
constexpr Color kRunwayHighlight{201, 1, 1};
constexpr Color kSurfaceLabel{36, 245, 255};

constexpr double kFarthestAirportNm = 10;
constexpr double kThresholdMarkFt = 100;
constexpr double kHighlightMarkFt = 2000;
constexpr int kSegmentsBetweenNames = 6;
constexpr double kLabelHeightNm = 0.025;  // labels grow and shrink with the map
constexpr double kDesignatorHeightNm = 0.0125;
constexpr double kSmallestDesignator = 7;

// What follows "T.", "R." or "G." in a scratchpad, during the lit half of each second.
std::string Highlighted(std::string_view marker) {
  // An empty result means that nothing is lit, so the dark half of the second needs no case of its
  // own in the callers.
  if (frames.display_frame_slot >= kFrameSlots / 2) return "";
  for (const Side side : kSides) {
    const std::string& entry = cdus[side].scratchpad;
    const std::size_t at = entry.find(marker);
    if (at == entry.npos) continue;
    // At most three characters count, cut at the first space: "T.A1 X" gives "A1". The first side
    // whose scratchpad holds the marker decides, and the other is then not looked at.
    const std::string name = Slice(entry, at + marker.size(), 3);
    return name.substr(0, name.find(' '));
  }
  return "";
}

// Without the test for an empty name, every unnamed item would match the empty string that stands
// for no highlight.
bool IsNamed(const std::string& name, const std::string& highlighted) { return !name.empty() && name == highlighted; }

bool IsTaxiway(const SurfaceTaxiPath& path) {
  return path.type_code != TaxiPathType::Runway && path.type_code != TaxiPathType::Parking;
}

// Keeps references to the canvas and the view, so it must not outlive them. The taxi points are
// placed once, in the order of the surface's own list, because the paths refer to them by index.
class SurfacePainter {
 public:
  SurfacePainter(Canvas& canvas, const NdMapView& view)
      : canvas_(canvas), view_(view), per_nm_(view.projection.units_per_nm), per_foot_(per_nm_ / kFeetPerNm) {
    for (const SurfaceTaxiPoint& point : airport_surface.taxi_points) taxi_points_.push_back(view.Place(point.pos));
  }

  void Aprons() {
    for (const SurfaceApron& apron : airport_surface.aprons) canvas_.FillPolygon(Outline(apron.vertices), kApron);
  }

  void Taxiways() {
    const std::string highlighted = Highlighted("T.");
    std::optional<std::array<Point, 3>> last_end;  // its middle and both corners
    for (const SurfaceTaxiPath& path : airport_surface.taxi_paths) {
      if (!IsTaxiway(path)) continue;
      const Point from = taxi_points_.at(path.start);
      const Point to = taxi_points_.at(path.end);
      const Point along = to - from;
      // The direction turned by a right angle and scaled to half the width. For a path along (3,
      // 4), of length 5, it is (-4, 3) times half the width over 5.
      const Point aside =
          Point{-along.y, along.x} * DivideOr(path.width_ft / 2 * per_foot_, std::hypot(along.x, along.y), 0);
      // With no width the four corners below fall together in pairs and enclose no area, so a line
      // shows where the path runs.
      if (path.width_ft <= 0) canvas_.Line(from, to, nominal::kAmber);
      canvas_.FillPolygon({from - aside, from + aside, to + aside, to - aside},
                          IsNamed(path.name, highlighted) ? nominal::kAmber : kTaxiway);
      // Two strips that meet at an angle leave a gap at the bend, which this quadrilateral between
      // their end corners fills. Exact comparison works because paths that share a point index
      // read the same placed point.
      if (last_end && (*last_end)[0] == from) {
        canvas_.FillPolygon({(*last_end)[1], (*last_end)[2], from + aside, from - aside}, kTaxiway);
      }
      last_end = {to, to - aside, to + aside};
    }
  }

  // A pass of its own after Taxiways, so that the pavement of a later path cannot cover a name
  // already written.
  void TaxiwayNames() {
    const std::string* previous = nullptr;
    int run = 0;
    for (const SurfaceTaxiPath& path : airport_surface.taxi_paths) {
      if (!IsTaxiway(path)) continue;
      // Counts on while consecutive taxiway paths share a name and starts again at 0 on a change.
      // With thirteen in a row, the first, seventh and thirteenth are labelled.
      run = previous && *previous == path.name ? run + 1 : 0;
      previous = &path.name;
      if (run % kSegmentsBetweenNames != 0) continue;
      canvas_.Text(path.name, taxi_points_.at(path.start) - Point{0.00775, 0.0125} * per_nm_, Label(kSurfaceLabel));
    }
  }

  void Runways() {
    std::set<std::string_view> drawn;  // a runway may be listed from both ends
    for (const SurfaceRunway& runway : airport_surface.runways) {
      if (drawn.contains(runway.ident)) continue;
      // Both designators go in, so after 16L/34R an entry for 34R/16L is skipped. The set holds
      // views into the surface data, which must stay unchanged during the loop.
      drawn.insert({runway.ident, runway.opposite_ident});
      Runway(runway);
    }
  }

  void Buildings() {
    for (const SurfaceBuilding& building : airport_surface.buildings) {
      if (building.is_rectangular) {
        const auto scope = canvas_.Save();
        TurnTo(building.pos, building.heading);
        // Building sizes are in metres, unlike the feet of runways and taxiways; the final 2 makes
        // them half extents around the centre.
        const Point half = Point{building.size_x, building.size_z} * (per_nm_ / kMetresPerNm / 2);
        Building(Path().Rectangle(Rect::Between(half * -1, half)));
      } else {
        // Footprints are lists of geographic positions, so they need no turned canvas.
        for (const SurfaceFootprint& footprint : building.polygons) Building(Path().Polygon(Outline(footprint.points)));
      }
    }
  }

  void Gates() {
    const std::string highlighted = Highlighted("G.");
    for (const SurfaceParking& gate : airport_surface.parkings) {
      const Point at = view_.Place(gate.pos);
      const bool lit = IsNamed(gate.number, highlighted);
      if (lit) canvas_.FillRectangle({at.x, at.y, 0.0525 * per_nm_, 0.03 * per_nm_}, Black());
      canvas_.Text(gate.number, at, Label(lit ? nominal::kAmber : kSurfaceLabel));
    }
  }

 private:
  TextStyle Label(Color color) const { return {color, kLabelHeightNm * per_nm_, true, "VeltraneK40"}; }

  std::vector<Point> Outline(const std::vector<LatLon>& positions) const {
    std::vector<Point> points;
    for (const LatLon position : positions) points.push_back(view_.Place(position));
    return points;
  }

  // Puts the origin on a position, with a true heading pointing up.
  void TurnTo(LatLon position, double heading) {
    canvas_.Translate(view_.Place(position));
    // With 90 up on the map, a heading of 120 turns the canvas by 30. The caller must have saved
    // the canvas, as nothing is restored here.
    canvas_.Rotate(heading - view_.projection.up);
  }

  void Building(const Path& outline) {
    canvas_.Fill(outline, kSurfaceLabel);
    canvas_.Stroke(outline, kSurfaceLabel);
  }

  void Runway(const SurfaceRunway& runway) {
    const auto scope = canvas_.Save();
    TurnTo(runway.pos, runway.heading);
    const Point half = Point{runway.width_ft, runway.length_ft} * (per_foot_ / 2);
    // Thresholds are measured from the runway's middle. With a length of 8000 ft and an offset of
    // 500 ft, the threshold lies 4000 - 500 = 3500 ft from it.
    const double primary = half.y - runway.primary_offset_length_ft * per_foot_;
    const double opposite = half.y - runway.secondary_offset_length_ft * per_foot_;
    canvas_.FillRectangle(Rect::Between(half * -1, half), kRunway);
    canvas_.Rectangle(Rect::Between(half * -1, half), kRunwayEdge);
    canvas_.Line({0, primary}, {0, -opposite}, {kRunwayMarking, 1, {5, 8}});
    RunwayEnd(runway.ident, half, primary);
    // Half a turn brings the other end to the bottom, so RunwayEnd serves both; `opposite` is
    // passed as a positive distance for that reason.
    canvas_.Rotate(180);
    RunwayEnd(runway.opposite_ident, half, opposite);
  }

  // The end at the bottom, as a pilot who lands there sees it.
  void RunwayEnd(const std::string& designator, Point half, double threshold_y) {
    const bool lit = IsNamed(designator, Highlighted("R."));
    // y grows downwards, so subtracting runs the marks from the threshold towards the runway's
    // middle: 100 ft normally, 2000 ft when lit.
    const double mark_end = threshold_y - (lit ? kHighlightMarkFt : kThresholdMarkFt) * per_foot_;
    for (const double x : {-half.x / 2, half.x / 2}) {
      canvas_.Line({x, threshold_y}, {x, mark_end}, lit ? Pen(kRunwayHighlight, 4) : Pen(kRunwayMarking, 3));
    }
    // The designator grows with the map only above 7 / 0.0125 = 560 units per nautical mile; below
    // that it stays at size 7 to remain readable.
    const double size = std::max(kSmallestDesignator, kDesignatorHeightNm * per_nm_);
    const Point centre{0, half.y + size};
    DrawCapsuleFrame(canvas_, Rect::Around(centre, 0.65 * size), kTransparent, CapsuleFill::Black);
    canvas_.CentredText(designator, centre, Label(kSurfaceLabel).Sized(size));
  }

  Canvas& canvas_;
  const NdMapView& view_;
  // Must stay declared before `per_foot_`, which is computed from it: members are initialised in
  // the order of their declaration.
  const double per_nm_;
  const double per_foot_;
  std::vector<Point> taxi_points_;
};

}  // namespace

void DrawAirportSurfaceMap(Canvas& canvas, const NdMapView& view) {
  if (view.projection.DistanceTo(airport_surface.pos) >= kFarthestAirportNm) return;
  SurfacePainter paint(canvas, view);
  paint.Aprons();
  paint.Taxiways();
  paint.TaxiwayNames();
  paint.Runways();
  paint.Buildings();
  paint.Gates();
}

}  // namespace k40::deck
