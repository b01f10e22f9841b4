/*
 * Draws the standby display: attitude, bank scale, heading strip, speed and altitude tapes,
 * approach scales and baro setting. DrawStandbyDisplay builds one Instrument with colours scaled
 * for the current brightness, paints the background, then moves the origin to the attitude centre,
 * about which the helpers place their marks. What is drawn later lies on top, so the attitude
 * picture goes first. Helpers that turn or clip the canvas do it within a Save scope, so that the
 * next one starts upright and unclipped.
 */
#include <cmath>
#include <string>

#include "common/flight_data.h"
#include "controls/state/electrical.h"
#include "displays/instruments/flight/attitude.h"
#include "displays/instruments/flight/guidance.h"
#include "displays/instruments/standby.h"
#include "displays/instruments/standby/tapes.h"
#include "displays/instruments/state.h"
#include "displays/palette.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr Point kAttitudeCentre{47, 46};
constexpr Color kSky{34, 61, 134};
constexpr Color kGround{123, 111, 12};
constexpr Color kTapeGrey{139, 156, 175};

constexpr double kLowestStandardHpa = 1013.0;
constexpr double kAboveStandardHpa = 1013.4;
constexpr double kFlagSize = 8;
constexpr double kDialRadius = 75;
// Wider than needed: the strip's lower corners lie about 26 degrees from the top of the dial, so
// this limit spares drawing and the clip does the trimming.
constexpr double kDialHalfArc = 55;  // degrees

constexpr PitchLadder kLadder{.units_per_degree = 1.5,
                              .reach = 45,
                              .horizon_width = 60,
                              .ten_degree_width = 16,
                              .short_line_offset = 3.75,
                              .left_number = {{-24, -2}, 5},
                              .right_number = std::nullopt};

// The standby display has its own brightness keys.
Color Lit(Color color) { return color.Scaled(standby_display.stby_brightness); }

InstrumentColors StandbyColors() {
  return {.white = Lit(nominal::kWhite),
          .green = Lit(nominal::kGreen),
          .amber = Lit(nominal::kAmber),
          .cyan = Lit(nominal::kCyan),
          .magenta = Lit(nominal::kMagenta),
          .magenta_line = Lit(nominal::kMagenta),
          .red = Lit(nominal::kRed),
          .backing = Black()};
}

void DrawAttitude(const Instrument& standby) {
  Canvas& canvas = standby.canvas;
  const auto scope = canvas.Save();
  // Kept so that the bank can be taken off again before the second clip is set.
  const Transform upright = canvas.transform();
  // Clipped before the rotation, so the window stays upright while the picture turns inside it.
  canvas.Clip(Rect{-30, -35, 60, 70});
  canvas.Rotate(flight.plane_bank);
  // Pitch is scaled by the ladder's own factor, so horizon and ladder move together: a plane_pitch
  // of 10 becomes -15 units.
  DrawSkyAndGround(canvas, -flight.plane_pitch * kLadder.units_per_degree, Lit(kSky), Lit(kGround));
  // Drawn under the rotation, so it turns with the bank; its tip at -29 meets the fixed index of
  // DrawBankScale, whose tip is at -30.
  canvas.FillPolygon({{0, -29}, {4, -35}, {-4, -35}}, standby.white);

  // The ladder gets a lower window than the sky, which keeps its lines off the bank pointer. The
  // bank has to be applied again because this call removed it.
  canvas.SetTransform(upright);
  canvas.Clip(Rect{-30, -23, 60, 46});
  canvas.Rotate(flight.plane_bank);
  DrawPitchLadder(standby, kLadder);
}

// The fill hides the picture behind the index, and the outline comes second so that the fill
// cannot cover it.
void DrawIndex(const Instrument& standby, Points outline) {
  standby.canvas.FillPolygon(outline, standby.backing);
  standby.canvas.Polygon(outline, standby.white);
}

void DrawBankScale(const Instrument& standby) {
  for (const int bank : {10, 20, 30, 45, 60}) {
    for (const int angle : {-bank, bank})
      DrawRadialTick(standby.canvas, angle, 30, bank == 30 ? 38 : 34, standby.white);
  }
  DrawIndex(standby, {{0, -30}, {2, -26}, {-2, -26}});
}

// Only the top of the dial rises into the picture.
void DrawHeadingDial(const Instrument& standby) {
  Canvas& canvas = standby.canvas;
  const auto scope = canvas.Save();
  // The dial's centre is 112 below the attitude centre, so its rim tops out at 112 - 75 = 37 and
  // the clip shows the strip from 35 to 50.
  canvas.Translate({0, 112});
  canvas.Clip(Rect{-30, -77, 60, 15});
  canvas.FillEllipse(Rect::Around({}, kDialRadius), Lit(kTapeGrey));

  const Transform upright = canvas.transform();
  const double reference = heading_reference.hdg_ref_switch ? flight.plane_hdg : flight.plane_true_heading;
  for (int heading = 0; heading < 360; heading += 5) {
    // Wrapping keeps marks across north close to the reference: heading 355 with a reference of 5
    // gives -10, not 350, and so passes the test below.
    const double angle = Wrap180(heading - reference);
    if (std::abs(angle) >= kDialHalfArc) continue;
    canvas.Rotate(angle);
    canvas.Line({0, 2 - kDialRadius}, {0, -kDialRadius}, standby.white);
    // Tens are numbered without their last figure, so 270 reads 27. Headings under 100 have one
    // figure and start further right to stay centred on the tick.
    if (heading % 10 == 0) {
      standby.Text(std::to_string(heading / 10), {{heading < 100 ? -3.3 : -5.4, -72.5}, 7}, standby.white);
    }
    // Rotations add up, so each mark that was drawn must restore the upright dial before the next.
    canvas.SetTransform(upright);
  }
}

// The dial's strip is low: its flag is smaller than the others.
void DrawHeading(const Instrument& standby) {
  constexpr double kHeadingFlagSize = 7;
  if (!flight.heading_valid) return standby.Flag("HDG", {0, 35}, kHeadingFlagSize);
  DrawHeadingDial(standby);
  // The tip at 37 touches the top of the dial's rim.
  DrawIndex(standby, {{0, 37}, {3, 33}, {-3, 33}});
}

void DrawApproachScales(const Instrument& standby) {
  Canvas& canvas = standby.canvas;
  canvas.FillRectangle({-22, 27, 44, 4}, standby.backing);
  canvas.Line({0, 27}, {0, 31}, standby.white);
  for (const int x : {-20, -10, 10, 20}) canvas.FillEllipse(Rect::Around({x, 29}, 1), standby.white);
  if (IsLocalizerReceived()) {
    // Full scale falls on the outer dot at 20, and half of it on the inner dot at 10. The result
    // is cut to whole units.
    const int x = Truncate(nav_signals.nav1_loc_deviation * 20 / kFullScaleNeedle);
    canvas.Line({x, 27}, {x, 31}, standby.magenta);
  }

  canvas.FillRectangle({20, -20, 4, 40}, standby.backing);
  canvas.Line({20, 0}, {24, 0}, standby.white);
  for (const int y : {-16, -8, 8, 16}) canvas.FillEllipse(Rect::Around({22, y}, 1), standby.white);
  if (nav_signals.nav1_gs_flag) {
    const int y = Truncate(nav_signals.nav1_gs_deviation * 34 / kFullScaleNeedle);
    canvas.Line({20, y}, {24, y}, standby.magenta);
  }
  standby.Text("APP", {{-30, -44}, 9}, standby.green);
}

void DrawBaroSetting(const Instrument& standby) {
  const auto write = [&](const std::string& text, double x) { standby.Text(text, {{x, -43.2}, 8}, standby.green); };
  // The standard 1013.25 hPa lies inside this band, so STD replaces both figure and unit,
  // whichever unit is chosen.
  if (flight.baro_setting_mb >= kLowestStandardHpa && flight.baro_setting_mb < kAboveStandardHpa) {
    write("STD", 13);
  } else if (standby_display.stby_baro_units == StandbyBaroUnits::Inches) {
    write(Format("%2.2f", flight.baro_setting_inhg), -7);
    write("IN", 18.5);
  } else {
    write(Format("%4.0f", flight.baro_setting_mb), -8);
    write("HPA", 13.5);
  }
}

}  // namespace

void DrawStandbyDisplay(Canvas& canvas) {
  const Instrument standby{StandbyColors(), canvas};
  const auto scope = canvas.Save();
  // Painted before the origin moves, since this rectangle is measured from the canvas corner.
  canvas.FillRectangle({0, 0, kStandbyWidth, kStandbyHeight}, Black());
  canvas.Translate(kAttitudeCentre);

  if (flight.attitude_valid) {
    DrawAttitude(standby);
  } else {
    standby.Flag("ATT", {0, -16}, kFlagSize);
  }
  // Wings and bank scale are drawn even when the attitude is flagged, and after the picture so
  // that it cannot cover them.
  DrawAircraftWings(standby, {.root = 8, .tip = 20, .half_thickness = 1, .drop = 4});
  DrawBankScale(standby);
  DrawHeading(standby);
  // The tapes paint the background colour as given, so it must already carry the standby
  // brightness.
  DrawStandbySpeedTape(standby, Lit(kTapeGrey));
  DrawStandbyAltitudeTape(standby, Lit(kTapeGrey));
  if (standby_display.stby_app_mode) DrawApproachScales(standby);
  DrawBaroSetting(standby);
}

}  // namespace k40::deck
