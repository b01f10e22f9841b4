/*
 * Draws the HUD's compass rose, its wind arrow and the selected heading beside the rose. The rose
 * is heading up: the scale turns under a fixed index, and the track line is then laid over it at
 * the drift angle. The wind and the selected heading do not depend on the rose, so they can show
 * without it.
 */
#include <cmath>
#include <string>

#include "common/flight_data.h"
#include "controls/state/autoflight.h"
#include "controls/state/electrical.h"
#include "displays/instruments/flight/attitude.h"
#include "displays/instruments/hud/elements.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr Point kCompassCentre{240, 385};
constexpr double kCompassRadius = 70;
constexpr double kCompassHalfArc = 105;  // degrees
constexpr double kWindAboveFt = 100;
constexpr double kLightestWindKt = 1;

void DrawCompassScale(const Instrument& hud) {
  for (int heading = 0; heading < 360; heading += 10) {
    // Wrapping keeps the scale whole across north: on heading 10, the mark for 350 comes out at
    // -20 and not at 340.
    const double angle = Wrap180(heading - flight.plane_hdg);
    if (std::abs(angle) >= kCompassHalfArc) continue;
    DrawRadialTick(hud.canvas, angle, kCompassRadius - 8, kCompassRadius, {hud.green, 2});
    if (heading % 30 != 0) continue;
    const auto scope = hud.canvas.Save();
    hud.canvas.Rotate(angle);
    // Numbers are tens of degrees, so those below 100 have one digit and need a smaller shift to
    // stand centred over their tick.
    hud.Text(std::to_string(heading / 10), {{heading < 100 ? -3.7 : -6, -60}, 8}, hud.green);
  }
}

}  // namespace

void DrawHudCompass(const Instrument& hud) {
  Canvas& canvas = hud.canvas;
  const Pen pen{hud.green, 2};
  const auto scope = canvas.Save();
  canvas.Translate(kCompassCentre);
  canvas.Polygon({{0, -70}, {4, -78}, {-4, -78}}, pen);
  for (const double abeam : {-90, 90}) DrawRadialTick(canvas, abeam, 72, 80, pen);
  DrawCompassScale(hud);
  canvas.Line({-15, 0}, {15, 0}, pen);
  canvas.Line({0, 15}, {0, -20}, pen);

  canvas.Rotate(flight.mag_track - flight.plane_hdg);
  canvas.Line({0, 0}, {0, -kCompassRadius}, pen);
  DrawHudHeadingBug(hud, {0, -kCompassRadius});
}

// The arrow shows where the wind blows to, with the track up.
void DrawHudWind(const Instrument& hud) {
  if (flight.radio_altitude <= kWindAboveFt || flight.wind_speed < kLightestWindKt) return;
  hud.Text(Format("%.0f", flight.wind_speed), {{80, 60}, 10}, hud.green);
  // The speed needs no heading and stays; the arrow is dropped without a valid one.
  if (!flight.heading_valid) return;

  const double track = heading_reference.hdg_ref_switch ? flight.mag_track : flight.true_track;
  const auto scope = hud.canvas.Save();
  hud.canvas.Translate({85, 43.5});
  // The wind is given by where it comes from, hence the half turn. Without variation, wind from
  // 270 on track 90 gives 360: the arrow points up, a tailwind.
  hud.canvas.Rotate(flight.wind_direction - flight.mgvar + 180 - track);
  hud.canvas.FillPolygon({{0, -10}, {3.5, -5}, {-3.5, -5}}, hud.green);
  hud.canvas.Line({0, -6}, {0, 6}, {hud.green, 2});
}

void DrawHudSelectedHeading(const Instrument& hud) {
  const auto write = [&](const std::string& text, double x) {
    hud.Text(text, {kCompassCentre + Point{x, -10}, 11}, hud.green);
  };
  write("SEL", -165);
  write(autoflight.mcp_hdg_trk ? "TRK" : "HDG", -140);
  write(HeadingText(host_ap.ap_heading_bug), -115);
}

}  // namespace k40::deck
