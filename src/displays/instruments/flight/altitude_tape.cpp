/*
 * Draws the moving altitude tape. TapeY puts the aircraft's own altitude at y 0 and higher
 * altitudes above it, and the marks are placed through it or by the same units per foot. The PFD
 * and head-up versions share the scale, the bug and the trend vector; the PFD adds the field
 * elevation and minimums, the head-up display the ground at radio altitude. Both set their
 * clipping inside a saved canvas scope.
 */
#include <cmath>
#include <optional>

#include "common/flight_data.h"
#include "displays/instruments/flight/altitude.h"
#include "displays/instruments/flight/tape.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kUnitsPerFoot = 0.2455;
// 500 ft is 122.75 units, beyond the 100 that the clip leaves on either side, so numbers slide in
// at the edge and do not pop up whole.
constexpr double kScaleReachFt = 500;
constexpr double kFieldWithinNm = 400;
constexpr double kLandingReferenceFt = 500;
constexpr double kTrendSeconds = 6;
constexpr double kTrendHeadFt = 10;
constexpr double kPfdTrendAboveFpm = 50;

// The edge of the tape from which its ticks start.
constexpr double kPfdEdge = 90;
constexpr double kHudEdge = 190;
constexpr double kTapeWidth = 40;

// At 5000 ft the mark for 5100 lies at -24.55, above the centre.
double TapeY(double feet) { return (flight.plane_alt - feet) * kUnitsPerFoot; }

// Of the nearer end of the route, unless that is far away.
std::optional<double> FieldElevation() {
  const Airport* field = &airports.fmc_departure_airport;
  // Without a departure airport there is no field at all, even if an arrival is set.
  if (field->icao.empty()) return std::nullopt;
  // With an active route the distance is taken to its first leg, otherwise to the airport itself.
  // The arrival is considered only with a route, and at equal distances the departure stays.
  double distance = DistanceNm(flight.plane_pos, HasActiveRoute() ? ActiveLeg(0).pos : field->pos);
  if (HasActiveRoute() && !airports.fmc_arrival_airport.icao.empty()) {
    const double to_destination = DistanceNm(flight.plane_pos, ActiveLeg(FpCnt()).pos);
    if (to_destination < distance) {
      field = &airports.fmc_arrival_airport;
      distance = to_destination;
    }
  }
  if (distance >= kFieldWithinNm) return std::nullopt;
  return field->elevation_ft;
}

void DrawFieldAndMinimums(const Instrument& pfd, double elevation) {
  Canvas& canvas = pfd.canvas;
  const double field_y = TapeY(elevation);
  canvas.FillRectangle({90, field_y, 38, 15}, {pfd.amber, Pattern::HatchDown, {0, 0, 0, 51}});
  // The amber line runs down the tape's edge from 500 ft above the field, then across at field
  // level.
  canvas.Lines({{90, TapeY(elevation + kLandingReferenceFt)}, {90, field_y}, {128, field_y}}, pfd.amber);

  // The decision height counts from the field: 200 ft over a field at 400 puts the green line at
  // 600.
  const double minimums_y = TapeY(elevation + flight.decision_height);
  canvas.Line({90, minimums_y}, {128, minimums_y}, pfd.green);
  canvas.Polygon({{90, minimums_y}, {85, minimums_y - 5}, {85, minimums_y + 5}}, pfd.green);
}

void DrawPfdNumber(const Instrument& pfd, int feet, double y) {
  if (feet < 1000) {
    // The start moves left by 6 for each extra character, so "-1200", "-500" and "200" end at the
    // same place.
    const double x = feet <= -1000 ? 98 : feet < 0 ? 104 : 110;
    return pfd.ScaleText(Format("%03d", feet), {{x, y - 3}, 7}, pfd.white);
  }
  pfd.ScaleText(Format("%2d", feet / 1000), {{95, y - 4}, 9}, pfd.white);
  pfd.ScaleText(Format("%03d", feet % 1000), {{110, y - 2.5}, 7}, pfd.white);
}

void DrawHudNumber(const Instrument& hud, int feet, double y) {
  const std::string text = Format("%03d", feet);
  // Five units a character, counted back from 225, align the numbers on the right: "800" starts at
  // 210 and "10000" at 200.
  hud.ScaleText(text, {{225 - 5 * Count(text), y - 3}, 7.5}, hud.green);
}

void DrawScale(const Instrument& instrument, double edge) {
  Canvas& canvas = instrument.canvas;
  ForEachGraduation(flight.plane_alt, kScaleReachFt, 100, [&](int feet) {
    const double y = TapeY(feet);
    canvas.Line({edge, y}, {edge + 7, y}, instrument.white);
    if (feet % 200 == 0) (instrument.is_hud ? DrawHudNumber : DrawPfdNumber)(instrument, feet, y);
    if (feet % 1000 != 0) return;
    for (const double line_y : {y - 7, y + 7}) {
      canvas.Line({edge + 7, line_y}, {edge + kTapeWidth - 2, line_y}, instrument.white);
    }
    canvas.Line({edge - 3, y}, {edge + 7, y}, {instrument.white, 2});
  });
}

void DrawSelectedAltitudeBug(Canvas& canvas, Point notch, const Pen& pen) {
  const auto [x, y] = notch;
  canvas.Polygon(
      {notch, {x - 5, y - 5}, {x - 5, y - 15}, {x + 15, y - 15}, {x + 15, y + 15}, {x - 5, y + 15}, {x - 5, y + 5}},
      pen);
}

void DrawAltitudeTrend(const Instrument& instrument, double edge) {
  // The height gained in six seconds: 1200 ft per minute gives 120 ft, drawn as 29 units upwards.
  // The head appears above 10 ft, which is 100 ft per minute.
  const double gain = flight.vert_spd / 60 * kTrendSeconds;
  DrawTrendVector(instrument, {edge + 7, Truncate(-gain * kUnitsPerFoot)}, std::abs(gain) > kTrendHeadFt);
}

void DrawPfdTape(const Instrument& pfd) {
  const auto scope = pfd.canvas.Save();
  pfd.canvas.Clip(Rect{80, -100, 50, 200});
  pfd.Shade(Rect{90, -100, 38, 200});
  if (const std::optional<double> elevation = FieldElevation()) DrawFieldAndMinimums(pfd, *elevation);
  DrawScale(pfd, kPfdEdge);
  // Held at the end of the tape when the selected altitude is out of range, so part of the bug
  // stays in view.
  const double bug_y = LimitMagnitude(TapeY(host_ap.apalt), kTapeHalfHeight);
  DrawSelectedAltitudeBug(pfd.canvas, {kPfdEdge, bug_y}, {pfd.magenta_line, 2});
  if (std::abs(flight.vert_spd) > kPfdTrendAboveFpm) DrawAltitudeTrend(pfd, kPfdEdge);
}

void DrawHudTape(const Instrument& hud) {
  Canvas& canvas = hud.canvas;
  canvas.Lines({{230, -100}, {190, -100}, {190, 100}, {230, 100}}, hud.green);
  const auto scope = canvas.Save();
  canvas.Clip(Rect{180, -100, 50, 200});
  // The head-up readout has no backing to hide the scale behind it, so its place is cut out here,
  // higher up when the metres box sits on top.
  canvas.ClipOut(ShowsMetres(hud) ? Rect{199, -26, 45, 41} : Rect{199, -15, 45, 30});
  DrawScale(hud, kHudEdge);
  // The ground lies as far below the centre as the radio altitude: 200 ft is 49.1 units down.
  canvas.FillRectangle({kHudEdge, flight.radio_altitude * kUnitsPerFoot, kTapeWidth, 25},
                       {hud.green, Pattern::HatchDown, kTransparent});
  DrawAltitudeTrend(hud, kHudEdge);

  // This must come last, as the narrow clip would cut off the scale and the trend vector. The bug
  // is not held at the ends here and shows only near the aircraft's own altitude.
  canvas.Clip(Rect{183, -16, 15, 32});
  DrawSelectedAltitudeBug(canvas, {kHudEdge - 1, TapeY(host_ap.apalt)}, hud.green);
}

}  // namespace

void DrawAltitudeTape(const Instrument& instrument) { (instrument.is_hud ? DrawHudTape : DrawPfdTape)(instrument); }

}  // namespace k40::deck
