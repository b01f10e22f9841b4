/*
 * Draws the speed tape of both the PFD and the head-up display. DrawSpeedTape moves the canvas to
 * the tape's origin, draws the moving parts within a clip, and sets the readout on top once that
 * clip has ended. The present speed lies at y = 0 and higher speeds lie above it, at negative y.
 * The parts share the state in speed_cues and take their positions from the Layout for the
 * display.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "common/flight_data.h"
#include "displays/instruments/flight/airspeed.h"
#include "displays/instruments/flight/tape.h"
#include "displays/palette.h"

namespace k40::deck {
namespace {

constexpr double kScaleReachKt = 70;
constexpr double kBandsAboveFt = 10;
constexpr double kBandReachKt = 140;
// Further past the limit than this, OverspeedLimit moves the start of the pole along with the
// speed.
constexpr double kFarOverspeedKt = 120;
constexpr double kTrendHeadKt = 2;
constexpr double kStripePitch = 8;
// 40 stripes of 8 units run 320 units from the limit, more than the 200 units of the whole tape.
constexpr int kStripes = 40;

struct Layout {
  Rect window;
  double tick_from, tick_to;
  TextPlace number;  // of three digits
  double band_x;     // the edge of the tape, against which the bands lie
  // Widens the test for drawing the low bands and does not move them. With v_s at 110, they show
  // below 250 kt on the PFD and below 255 on the head-up display.
  double low_band_margin_kt;
  // The tip is also where the trend vector stands.
  double bug_tip, bug_end, bug_pen;
  double trend_units_per_knot;
};
constexpr Layout kPfd{.window = {0, -100, 75, 200},
                      .tick_from = 33,
                      .tick_to = 40,
                      .number = {{8, -3}, 8},
                      .band_x = 40,
                      .low_band_margin_kt = 0,
                      .bug_tip = 34,
                      .bug_end = 54,
                      .bug_pen = 2,
                      .trend_units_per_knot = 1.45};
constexpr Layout kHud{.window = {-230, -100.5, 75, 200.5},
                      .tick_from = -196,
                      .tick_to = -191,
                      .number = {{-220, -4}, 9},
                      .band_x = -190,
                      .low_band_margin_kt = 5,
                      .bug_tip = -195,
                      .bug_end = -180,
                      .bug_pen = 1,
                      .trend_units_per_knot = 1.5};

// Comes before the other parts, because its cut-out on the head-up display must hold for them too.
// It keeps the scale from running through the readout, which has no backing there. The scope in
// DrawMovingParts ends it before the readout is drawn.
void DrawBody(const Instrument& instrument) {
  if (!instrument.is_hud) return instrument.Shade(Rect{4, -100, 35, 200});
  instrument.canvas.ClipOut(Rect{-230, -15, 30, 30});
  instrument.canvas.Lines({{-230, -100}, {-190, -100}, {-190, 99}, {-230, 99}}, instrument.green);
}

// The PFD's scale stands still until the airspeed comes alive.
void DrawScale(const Instrument& instrument, const Layout& layout) {
  const double speed = speed_cues.smoothed_airspeed;
  const double centre = instrument.is_hud ? speed : std::max<double>(speed, kLowestShownSpeedKt);
  ForEachGraduation(centre, kScaleReachKt, 10, [&](int knots) {
    if (knots < kLowestShownSpeedKt) return;
    const double y = (centre - knots) * kSpeedTapeUnitsPerKnot;
    instrument.canvas.Line({layout.tick_from, y}, {layout.tick_to, y}, instrument.white);
    if (knots % 20 != 0) return;
    // Two-digit numbers move 5 units right, to line up with the last digits of the longer ones.
    const Point at = layout.number.at + Point{knots < 100 ? 5 : 0, y};
    instrument.ScaleText(std::to_string(knots), {at, layout.number.size}, instrument.white);
  });
}

enum class Limit { High, Low };

// Grows from the limit speed, away from the speeds that may be flown.
void DrawBarberPole(const Instrument& instrument, double x, double from_y, Limit limit) {
  Canvas& canvas = instrument.canvas;
  const bool high = limit == Limit::High;
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    const double y = from_y + stripe * (high ? -kStripePitch : kStripePitch);
    // It skips and does not stop, since a pole may start off the tape and grow into it. A high
    // limit at y = 150 first shows with stripe 6, at 102. The extra pitch keeps stripes that are
    // partly in view.
    if (std::abs(y) > kTapeHalfHeight + kStripePitch) continue;
    if (instrument.is_hud) {
      // With one colour for both poles, the shape tells them apart: flat bars for the high limit,
      // squares for the low.
      canvas.Rectangle(high ? Rect{x, y - 2, 5, 3} : Rect{x + 1, y, 5, 5}, instrument.green);
    } else {
      // The black tile is a full pitch high and red covers its lower half, so neighbouring tiles
      // join into even stripes.
      canvas.FillRectangle({x, y - 6, 5, kStripePitch}, Black());
      canvas.FillRectangle({x, y - 2, 5, 4}, instrument.red);
    }
  }
}

double OverspeedLimit(const Instrument& instrument) {
  const double speed = speed_cues.smoothed_airspeed;
  if (!instrument.is_hud && config.RealismMode == 1) return flight.overspeed_limit;
  // Keeps the pole on the tape at any excess. With v_mo at 340 and a speed of 470, the pole starts
  // at 400. From v_mo itself, DrawLimitBands would drop it once the speed was 140 kt past.
  return speed > speed_cues.v_mo + kFarOverspeedKt ? speed - kScaleReachKt : speed_cues.v_mo;
}

void DrawLimitBands(const Instrument& instrument, const Layout& layout) {
  const double speed = speed_cues.smoothed_airspeed;
  const double x = layout.band_x;
  const double overspeed = OverspeedLimit(instrument);
  if (std::abs(overspeed - speed) < kBandReachKt) DrawBarberPole(instrument, x, SpeedTapeY(overspeed), Limit::High);

  if (std::abs(speed_cues.v_s + layout.low_band_margin_kt - speed) >= kBandReachKt) return;
  const double manoeuvre_y = SpeedTapeY(speed_cues.v_a);
  const double stall_y = SpeedTapeY(speed_cues.v_s);
  // The amber bracket runs from v_a down to v_s, where the pole takes over.
  instrument.canvas.Lines({{x, manoeuvre_y}, {x + 3, manoeuvre_y}, {x + 3, stall_y}}, {instrument.amber, 2});
  DrawBarberPole(instrument, x, stall_y, Limit::Low);
}

// On the PFD it parks at the end of the tape.
void DrawSelectedSpeedBug(const Instrument& instrument, const Layout& layout) {
  double y = SpeedTapeY(host_ap.ap_spdbug);
  // On the head-up display the bug may leave the window, and the clip hides it.
  if (!instrument.is_hud) y = LimitMagnitude(y, kTapeHalfHeight);
  const double tip = layout.bug_tip;
  const double end = layout.bug_end;
  instrument.canvas.Polygon({{tip, y}, {tip + 5, y - 5}, {end, y - 5}, {end, y + 5}, {tip + 5, y + 5}},
                            {instrument.magenta_line, layout.bug_pen});
}

void DrawSpeedTrend(const Instrument& instrument, const Layout& layout) {
  if (!instrument.is_hud && speed_cues.smoothed_airspeed < kLowestShownSpeedKt) return;
  // Positive while slowing, which points the arrow down toward lower speeds. From 250 to a
  // predicted 240 the loss is 10, and the PFD's arrow is 14 units long, cut from 14.5.
  const double loss = speed_cues.smoothed_airspeed - speed_cues.predicted_speed;
  DrawTrendVector(instrument, {layout.bug_tip, Truncate(loss * layout.trend_units_per_knot)},
                  std::abs(loss) > kTrendHeadKt);
}

void DrawMovingParts(const Instrument& instrument) {
  const Layout& layout = instrument.Pick(kPfd, kHud);
  // Holds the saved state until the method returns, so that neither the clip nor the cut-out
  // reaches the readout.
  const auto scope = instrument.canvas.Save();
  instrument.canvas.Clip(layout.window);
  DrawBody(instrument);
  DrawScale(instrument, layout);
  if (flight.radio_altitude > kBandsAboveFt) DrawLimitBands(instrument, layout);
  DrawSelectedSpeedBug(instrument, layout);
  DrawSpeedMarks(instrument);
  DrawSpeedTrend(instrument, layout);
}

}  // namespace

void DrawSpeedTape(const Instrument& instrument) {
  const auto scope = instrument.canvas.Save();
  instrument.canvas.Translate({SpeedTapeOrigin(instrument), 0});
  DrawMovingParts(instrument);
  DrawSpeedReadout(instrument);
}

}  // namespace k40::deck
