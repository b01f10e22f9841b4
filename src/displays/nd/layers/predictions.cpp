// Where the present descent and the present turn lead.

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/flight_data.h"
#include "displays/nd/layers/layers.h"
#include "displays/nd/minimap_layers.h"
#include "displays/palette.h"
#include "support/numbers.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr double kTurnRadiusFactor = 11.23;  // knots squared over this and the bank's tangent give feet
constexpr double kTurnRateFactor = 96.7;     // knots times this over feet give degrees a second

struct TrendSegment {
  double from_seconds;
  double to_seconds;
  double shortest_range_nm;
};
constexpr TrendSegment kTrendSegments[] = {{0, 30, 0}, {33, 60, 20}, {63, 90, 40}};

}  // namespace

void DrawNdAltitudeRangeArc(Canvas& canvas, double units_per_nm) {
  const double minutes = DivideOr(host_ap.apalt - flight.plane_alt, flight.vert_spd, 0);
  canvas.Arc({-108, -minutes * flight.ground_speed / 60 * units_per_nm, 217, 217}, 240, 60, {Green(), 2});
}

// The circle's size and the arcs' sweeps are whole units and degrees; so is where a left turn's arc starts, but not
// where a right turn's does.
void DrawNdTrendVector(Canvas& canvas, const NdMapView& view) {
  const double knots = flight.ground_speed;
  const double radius_ft = DivideOr(knots * knots, TanDeg(std::abs(flight.plane_bank)) * kTurnRadiusFactor, 0);
  if (radius_ft <= 0) return;
  const double diameter = std::trunc(2 * radius_ft / kFeetPerNm * view.projection.units_per_nm);
  if (!std::isfinite(diameter) || diameter <= 0 || diameter > std::numeric_limits<std::int32_t>::max()) return;
  const bool to_the_left = flight.plane_bank > 0;
  const double rate = (to_the_left ? -1 : 1) * knots * kTurnRateFactor / radius_ft;
  const double radius = diameter / 2;
  const Rect circle = Rect::Around({to_the_left ? -radius : radius, 0}, radius);
  for (const TrendSegment& segment : kTrendSegments) {
    if (view.range_nm < segment.shortest_range_nm) break;
    const double start = to_the_left ? std::trunc(segment.from_seconds * rate) : 180 + segment.from_seconds * rate;
    canvas.Arc(circle, start, std::trunc((segment.to_seconds - segment.from_seconds) * rate), nominal::kWhite);
  }
}

}  // namespace k40::deck
