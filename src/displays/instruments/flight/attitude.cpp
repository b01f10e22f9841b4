/*
 * Draws the sky and ground, pitch ladder, aircraft symbol and radial ticks about the canvas
 * origin, where y grows downward, and works out flight director, flight path and slip values for
 * callers to place. The calculating functions read the shared flight and autoflight state at the
 * moment of the call and keep nothing between calls.
 */
#include "displays/instruments/flight/attitude.h"

#include <cmath>
#include <string>

#include "common/flight_data.h"
#include "controls/state/autoflight.h"
#include "platform/aircraft.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kLargestRollError = 25;
constexpr double kPathDegreesPerFpmPerKnot = 0.6;
// A ball reading of 127 becomes 8 units; 100 gives 6.3, which SlipOffset cuts to 6.
constexpr double kSlipPerUnit = 127.0 / 8;

}  // namespace

void DrawSkyAndGround(Canvas& canvas, double horizon_y, Color sky, Color ground) {
  constexpr double kFar = 600;
  canvas.FillRectangle({-kFar, -kFar, 2 * kFar, kFar + horizon_y}, sky);
  canvas.FillRectangle({-kFar, horizon_y, 2 * kFar, kFar - horizon_y}, ground);
}

void DrawPitchLadder(const Instrument& instrument, const PitchLadder& ladder) {
  const auto line = [&](double y, double width) { instrument.canvas.Line({-width, y}, {width, y}, instrument.white); };
  const auto number = [&](int degrees, double y, TextPlace place) {
    instrument.ScaleText(std::to_string(std::abs(degrees)), {place.at + Point{0, y}, place.size}, instrument.white);
  };
  for (int degrees = -90; degrees <= 90; degrees += 5) {
    // Positive degrees lie above the horizon. The horizon itself stands at -plane_pitch times the
    // scale, so plane_pitch counts nose down as positive: at 5 the horizon moves up by five
    // degrees' worth.
    const double y = -(flight.plane_pitch + degrees) * ladder.units_per_degree;
    if (std::abs(y) > ladder.reach) continue;
    if (degrees == 0) {
      line(y, ladder.horizon_width);
      continue;
    }
    const bool numbered = degrees % 10 == 0;
    line(y, numbered ? ladder.ten_degree_width : ladder.ten_degree_width / 2);
    // The offset takes the sign of degrees while y has the opposite one, so the short line falls
    // on the horizon's side of its long line, both above and below.
    line(y + std::copysign(ladder.short_line_offset, degrees), ladder.ten_degree_width / 4);
    if (numbered) number(degrees, y, ladder.left_number);
    if (numbered && ladder.right_number) number(degrees, y, *ladder.right_number);
  }
}

void DrawAircraftWings(const Instrument& instrument, const AircraftWings& wings) {
  Canvas& canvas = instrument.canvas;
  const double half = wings.half_thickness;
  for (const double side : {-1, 1}) {
    const double root = side * wings.root;
    // The wing is an L whose two arms are equally thick, 2 * half. Multiplying by side mirrors it.
    const double elbow = side * (wings.root + 2 * half);
    const double tip = side * wings.tip;
    const Point wing[] = {{root, -half}, {tip, -half},        {tip, half},
                          {elbow, half}, {elbow, wings.drop}, {root, wings.drop}};
    canvas.FillPolygon(wing, instrument.backing);
    canvas.Polygon(wing, instrument.white);
  }
  canvas.FillRectangle(Rect::Around({}, half), instrument.backing);
  canvas.Rectangle(Rect::Around({}, half), instrument.white);
}

void DrawRadialTick(Canvas& canvas, double angle, double from_radius, double to_radius, const Pen& pen) {
  // The minus makes angle 0 point up: 0 gives (0, -1) and 90 gives (1, 0).
  const Point outward{SinDeg(angle), -CosDeg(angle)};
  canvas.Line(outward * from_radius, outward * to_radius, pen);
}

// A bank of 10 against a commanded -20 is an error of 30, held to 25.
double FlightDirectorRollError() { return LimitMagnitude(flight.plane_bank - autoflight.fd_bank, kLargestRollError); }

double FlightDirectorPitchError() { return autoflight.fd_pitch - flight.plane_pitch; }

// Descending at 700 fpm and 140 knots gives 0.6 * 700 / 140 = 3 degrees. At zero ground speed the
// result is 0.
double FlightPathDescent() { return DivideOr(-kPathDegreesPerFpmPerKnot * flight.vert_spd, flight.ground_speed, 0); }

double FlightPathDrift() { return Degrees(ReadToken(Token::Sideslip)) - flight.drift_angle; }

double SlipOffset() { return Truncate(flight.slip_ball / kSlipPerUnit); }

}  // namespace k40::deck
