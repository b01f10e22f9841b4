/*
 * Draws the middle of the PFD: sky and ground, pitch ladder, aircraft symbol, flight director,
 * TCAS pitch limits and flight path vector, and separately the bank scale. DrawPfdAttitude paints
 * the background across its full width, then narrows the clip to the ladder's window and layers
 * the rest upward. Vertical places come from degrees times kUnitsPerDegree, so the horizon, limits
 * and cues stay in step. The one value kept between drawings is the gliding pitch bar.
 */
#include "displays/instruments/flight/attitude.h"

#include <algorithm>
#include <cmath>

#include "common/flight_data.h"
#include "controls/state/autoflight.h"
#include "controls/state/efis.h"
#include "controls/state/electrical.h"
#include "displays/instruments/pfd/elements.h"
#include "displays/palette.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr double kUnitsPerDegree = 3;
// The bar's speed therefore depends on how often DrawFlightDirector runs: a change of 1.1 degrees
// takes ten calls.
constexpr double kPitchBarStepDegrees = 0.11;  // in one drawing
constexpr double kRollBarUnitsPerDegree = 2.4;
constexpr double kPathVectorAboveKt = 60;
constexpr double kAmpleStallMargin = 25000;
constexpr double kBankScaleRadius = 70;

constexpr PitchLadder kLadder{.units_per_degree = kUnitsPerDegree,
                              .reach = 110,
                              .horizon_width = 130,
                              .ten_degree_width = 32,
                              .short_line_offset = 7.5,
                              .left_number = {{-47, -3}, 7},
                              .right_number = TextPlace{{32, -3}, 7}};

// Degrees. It glides after the command, and every PFD shows the same one.
double fd_pitch_bar_offset = 0;
// Nothing here reads this variable; it exists so that its initialiser makes the call.
[[maybe_unused]] const bool kept = start_values.Keep(fd_pitch_bar_offset);

Color Configured(const ConfigColor& color) {
  // Configured values may lie outside a byte, and the bare cast would wrap them: 300 would turn
  // into 44 instead of 255.
  const auto channel = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); };
  return Dimmed({channel(color.red), channel(color.green), channel(color.blue)});
}

// A domed top on straight sides, 70 to either side and down to 75. The path is built on the first
// call and shared from then on.
const Path& LadderWindow() {
  static const Path window =
      Path().Arc({-85, -65, 170, 141}, 210, 120).Lines({{70, -35}, {70, 75}, {-70, 75}, {-70, -35}}).Close();
  return window;
}

// Canvas y grows downward and plane_pitch is positive nose down. At 5 degrees nose up it is -5,
// and the horizon lies at 15, below the centre.
double HorizonY() { return -flight.plane_pitch * kUnitsPerDegree; }

void DrawBackground(const Instrument& pfd) {
  const auto scope = pfd.canvas.Save();
  // The clip is set before the turn, so its edges stay upright while the horizon banks. The
  // compact layout has less room on the right.
  pfd.canvas.Clip(Rect::Between({-191, -128}, {pfd.compact ? 161 : 191, 128}));
  if (IsAnyIrsAligned()) pfd.TurnScales(flight.plane_bank);
  DrawSkyAndGround(pfd.canvas, HorizonY(), Configured(config.PfdSkyColor), Configured(config.PFDGndColor));
}

void DrawPitchLimit(const Instrument& pfd) {
  // The marks come down as the margin shrinks: y is -40 from 25000 up, -3 at 12500 and 37 at none.
  const double y = flight.stall_margin < kAmpleStallMargin ? 37 - 80 * flight.stall_margin / kAmpleStallMargin : -40;
  for (const double side : {-1, 1}) {
    pfd.canvas.Line({side * 30, y}, {side * 30, y - 6}, pfd.amber);
    pfd.canvas.Line({side * 30, y - 5}, {side * 42, y - 5}, pfd.amber);
    for (const double x : {33, 36, 39}) pfd.canvas.Line({side * x, y - 5}, {side * (x + 3), y - 12}, pfd.amber);
  }
}

void DrawLadder(const Instrument& pfd) {
  const auto scope = pfd.canvas.Save();
  pfd.TurnScales(flight.plane_bank);
  DrawPitchLadder(pfd, kLadder);
  // The limit shows only with trailing edge flaps out, and it banks with the ladder because the
  // turn is still in force.
  if (gear_and_flaps.te_flaps_angle > 0) DrawPitchLimit(pfd);
}

void DrawAircraftSymbol(const Instrument& pfd) {
  if (config.FlightDirectorDualCue)
    return DrawAircraftWings(pfd, {.root = 26, .tip = 60, .half_thickness = 2, .drop = 10});
  for (const double side : {-1, 1}) {
    const Point wing[] = {{0, 0}, {side * 40, 10}, {side * 20, 10}};
    pfd.canvas.FillPolygon(wing, pfd.backing);
    pfd.canvas.Polygon(wing, {pfd.white, 2});
  }
}

// Each limit is an attitude, nose up positive. Its outline opens toward the attitudes to keep out of.
void DrawTcasPitchLimits(const Instrument& pfd) {
  const auto draw = [&](double limit, double opening) {
    // A value as large as kNoTcasLimit, in either sign, means that there is no limit on that side.
    if (std::abs(limit) >= kNoTcasLimit) return;
    const double y = HorizonY() - limit * kUnitsPerDegree;
    pfd.canvas.Lines({{-30, y + opening}, {-15, y}, {15, y}, {30, y + opening}}, {pfd.red, 2});
  };
  // The upper limit spreads upward and the lower one downward. In level attitude an upper limit of
  // 10 has its bar at -30 and its ends at -90.
  draw(tcas_advisory.tcas_ra_pitch_max, -60);
  draw(tcas_advisory.tcas_ra_pitch_min, 60);
}

void DrawSingleCue(const Instrument& pfd, double y) {
  const auto scope = pfd.canvas.Save();
  // The cue is turned first, so its pitch offset runs along the tilted axis and not straight up
  // the display.
  pfd.TurnScales(FlightDirectorRollError());
  for (const double side : {-1, 1}) {
    pfd.canvas.Polygon({{side * 50, y + 10}, {side * 45, y + 15}, {side * 50, y + 15}}, {pfd.magenta_line, 0.5});
    pfd.canvas.FillPolygon({{0, y}, {side * 50, y + 10}, {side * 45, y + 15}}, pfd.magenta);
  }
}

void DrawFlightDirector(const Instrument& pfd) {
  // The offset goes on following the command during envelope protection, though it is not shown
  // then, so the bar comes back at a current place and not at an old one.
  fd_pitch_bar_offset = MoveToward(fd_pitch_bar_offset, FlightDirectorPitchError(), kPitchBarStepDegrees);
  // Under envelope protection the single cue stays at zero pitch, while the dual cue loses its
  // pitch bar and keeps the roll bar.
  const double y = autoflight.ap_envelope_prot ? 0 : fd_pitch_bar_offset * kUnitsPerDegree;
  if (!config.FlightDirectorDualCue) return DrawSingleCue(pfd, y);

  const double x = FlightDirectorRollError() * kRollBarUnitsPerDegree;
  pfd.canvas.Line({x, -45}, {x, 45}, {pfd.magenta_line, 2});
  if (!autoflight.ap_envelope_prot) pfd.canvas.Line({-45, y}, {45, y}, {pfd.magenta_line, 2});
  pfd.canvas.Rectangle(Rect::Around({}, 2), pfd.white);
}

// Beyond the window it stays at the edge and flashes.
void DrawFlightPathVector(const Instrument& pfd) {
  Point wanted;
  if (flight.ground_speed > kPathVectorAboveKt) {
    wanted = Point{FlightPathDrift(), FlightPathDescent() - flight.plane_pitch} * kUnitsPerDegree;
  }
  // A difference between the two points means that the symbol was held at the edge. A drift of 25
  // degrees asks for 75 units and gets 65, so it flashes.
  const Point at{LimitMagnitude(wanted.x, 65), LimitMagnitude(wanted.y, 70)};
  if (at != wanted && !IsFlashOn()) return;
  pfd.canvas.Ellipse(Rect::Around(at, 6), pfd.white);
  for (const Point spoke : {Point{-6, 0}, Point{0, -6}, Point{6, 0}}) {
    pfd.canvas.Line(at + spoke, at + spoke * 2, pfd.white);
  }
}

}  // namespace

void DrawPfdAttitude(const Instrument& pfd) {
  // Without usable data or attitude the aircraft symbol stands alone, with no sky, ground or
  // ladder that could pass for a reading.
  if (!IsFlightDataValid() || !flight.attitude_valid) return DrawAircraftSymbol(pfd);
  DrawBackground(pfd);

  const auto scope = pfd.canvas.Save();
  pfd.canvas.Clip(LadderWindow());
  DrawLadder(pfd);
  DrawAircraftSymbol(pfd);
  // The side is set for outboard units only. The lines below read it to pick a pilot's switches,
  // so this return must stay ahead of them.
  if (!pfd.side) return;
  if (host_ap.flight_director_on && autoflight.fd_switch[*pfd.side]) {
    if (tcas_advisory.tcas_advisory_level > 0) DrawTcasPitchLimits(pfd);
    DrawFlightDirector(pfd);
  }
  if (efis[*pfd.side].fpv_on) DrawFlightPathVector(pfd);
}

void DrawPfdBankScale(const Instrument& pfd) {
  struct Tick {
    double angle, length;
  };
  constexpr Tick kTicks[] = {{10, 5}, {20, 5}, {30, 10}, {45, 5}, {60, 7}};
  Canvas& canvas = pfd.canvas;
  canvas.FillPolygon({{0, -70}, {3, -75}, {-3, -75}}, pfd.white);
  for (const Tick& tick : kTicks) {
    for (const double angle : {-tick.angle, tick.angle}) {
      DrawRadialTick(canvas, angle, kBankScaleRadius, kBankScaleRadius + tick.length, pfd.white);
    }
  }
  // The fixed scale stays without a valid attitude; the moving pointer and the slip bar go.
  if (!flight.attitude_valid) return;

  const auto scope = canvas.Save();
  canvas.Rotate(flight.plane_bank);
  canvas.Polygon({{0, -70}, {4, -62}, {-4, -62}}, pfd.white);
  // The slip bar sits against the pointer's base at -62 and turns with it, sliding sideways by the
  // slip.
  canvas.FillRectangle({SlipOffset() - 5, -62, 10, 3}, pfd.white);
}

}  // namespace k40::deck
