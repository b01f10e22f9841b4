/*
 * Draws the selected departure and arrival runways as two edge lines, with a dashed centreline
 * running out from each end. Points are worked out from the runway's position in true courses and
 * nautical miles, and only then placed on the map.
 */
#include <algorithm>

#include "displays/nd/route/parts.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "route/procedures/selection.h"
#include "support/numbers.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr double kFarthestRunwayNm = 100;
constexpr double kLeastHalfWidthUnits = 3;
constexpr double kHalfWidthNm = 0.01;
constexpr double kLabelOffCourseDeg = 7;

void DrawRunway(Canvas& canvas, const MapProjection& map, const Airport& airport, const std::string& designator,
                bool labelled) {
  const auto runway = std::ranges::find(airport.runways, designator, &RunwayRecord::designator);
  // A designator that the airport lacks draws nothing.
  if (runway == airport.runways.end() || map.DistanceTo(runway->pos) >= kFarthestRunwayNm) return;
  const auto toward = [&](LatLon from, double off_course, double distance_nm) {
    // Adding magvar makes the course true; the sum can pass 360, as 350 + 5 + 90 = 445, which
    // wraps to 85.
    return PointFromCourseDistance(from, Wrap360(runway->course + airport.magvar + off_course), distance_nm);
  };
  const auto line = [&](LatLon from, double off_course, double length_nm, const Pen& pen) {
    canvas.Line(map.Place(from), map.Place(toward(from, off_course, length_nm)), pen);
  };

  const double length_nm = runway->length_ft / kFeetPerNm;
  const Pen dashed{White(), 1, {4, 4}};
  line(toward(runway->pos, 0, length_nm), 0, config.ExtRwyCtrlineDist, dashed);
  line(runway->pos, 180, config.ExtRwyCtrlineDist, dashed);
  if (labelled) {
    const Point at = map.Place(toward(runway->pos, 180 + kLabelOffCourseDeg, config.ExtRwyCtrlineDist));
    canvas.Text(designator, at - Point{4, 0}, Bold(8));
  }
  // Keeps the edges apart on long ranges: at 10 units per NM the half width is 0.3 NM, and 0.01 NM
  // holds from 300 units up.
  const double half_width_nm = std::max(kHalfWidthNm, kLeastHalfWidthUnits / map.units_per_nm);
  for (const int abeam : {-90, 90}) line(toward(runway->pos, abeam, half_width_nm), 0, length_nm, White());
}

}  // namespace

void DrawNdRunwayCenterlines(Canvas& canvas, const MapProjection& map) {
  // Without a departure airport, the arrival runway is left out too.
  if (airports.fmc_departure_airport.icao.empty()) return;
  if (selection.fms_dep_rwy_pos > 0) {
    DrawRunway(canvas, map, airports.fmc_departure_airport, selection.fms_dep_rwy, false);
  }
  if (selection.fms_dest_rwy_pos > 0) {
    DrawRunway(canvas, map, airports.fmc_arrival_airport, selection.fms_arr_rwy, config.ShowExtDestCtrlineRwyId);
  }
}

}  // namespace k40::deck
