/*
 * Draws the figures that go with the speed tape: the airspeed on rolling drums in a pointed frame,
 * the selected speed above the tape, and the Mach number below it. The PFD and the head-up display
 * share the code, and is_hud picks the geometry, colours and rounding. DrawSpeedReadout works from
 * the tape's own origin, so its caller must move the canvas there first. The other two place
 * themselves, and inside that move they would be shifted twice on the PFD.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "common/flight_data.h"
#include "controls/state/flight_phase.h"
#include "displays/instruments/crew_alerts.h"
#include "displays/instruments/flight/airspeed.h"
#include "displays/instruments/flight/drum.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kLowestShownMach = 0.4;
constexpr double kHudLowSpeedFlashAboveFt = 100;

// The first point of the box is its tip. It stands at y = 0, the height of the present speed on
// the tape.
struct Layout {
  std::array<Point, 7> box;
  DrumWindow window;
  std::array<Drum, 3> drums;
};
constexpr Layout kPfd{
    .box = {{{33, 0}, {28, -4}, {28, -14}, {2, -14}, {2, 14}, {28, 14}, {28, 4}}},
    .window = {{2, -12, 26, 24}},
    .drums = {{{100, 1, 7, 13.3, 19, DrumFace::LeadingDigit}, {10, 1, 15, 13.3, 19}, {1, 1, 23, 13.3, 13.3}}},
};
constexpr Layout kHud{
    .box = {{{-195, 0}, {-200, -5}, {-200, -15}, {-230, -15}, {-230, 15}, {-200, 15}, {-200, 5}}},
    .window = {{-230, -14, 30, 28}, 0.9},
    .drums = {{{100, 1, -224.2, 17, 21, DrumFace::LeadingDigit}, {10, 1, -215, 17, 21}, {1, 1, -205.8, 17, 15}}},
};

// Cuts instead of rounding and writes no leading zero: 0.8199 gives .819. PresentMachText keeps
// values of 1 and above away from it.
std::string MachText(double mach) {
  constexpr double kBinaryShortfall = 1e-6;  // or .820 could read .819
  return Format(".%03d", Truncate(mach * 1000 + kBinaryShortfall));
}

// An empty result means that the selected speed is in knots. The VNAV target comes first, but
// speed intervention passes over it, and then ap_mach_var counts if the autothrottle mode or
// zx_mach_status calls for Mach.
std::optional<double> SelectedMach() {
  const bool in_vnav = autoflight.ap_vert_mode == VertMode::VnavSpd || autoflight.ap_vert_mode == VertMode::VnavPth;
  if (in_vnav && !autoflight.zx_spd_intv_active && autoflight.VnavTargetIsMach()) return autoflight.vnav_spd;
  if ((in_vnav && autoflight.at_mode == AtMode::Mach) || autoflight.zx_mach_status) return host_ap.ap_mach_var;
  return std::nullopt;
}

// The head-up display rounds where the PFD cuts: 0.8196 reads .820 on the one and .819 on the
// other.
std::string PresentMachText(const Instrument& instrument) {
  const double mach = flight.plane_mach;
  // Rounding before the comparison makes 0.9996 read 1.000 and not .1000.
  if (instrument.is_hud) return Round(mach * 1000) >= 1000 ? Format("%.3f", mach) : Format(".%3.0f", mach * 1000);
  return mach >= 1 ? Format("%.3f", mach) : MachText(mach);
}

}  // namespace

// Too slow: the PFD's frame turns amber, and that of the head-up display flashes.
void DrawSpeedReadout(const Instrument& instrument) {
  const Layout& layout = instrument.Pick(kPfd, kHud);
  Canvas& canvas = instrument.canvas;
  const double speed = speed_cues.smoothed_airspeed;
  if (!instrument.is_hud) canvas.FillPolygon(layout.box, instrument.backing);
  DrawDrums(canvas, layout.drums, layout.window, std::max<double>(speed, kLowestShownSpeedKt), instrument.white);

  // At 100 ft radio altitude or less the frame stays steady, however low the speed.
  const bool flashes = instrument.is_hud && speed < speed_cues.v_a && flight.radio_altitude > kHudLowSpeedFlashAboveFt;
  // The drums are drawn by now, so only the frame blinks and the speed stays readable.
  if (flashes && !IsFlashOn()) return;
  canvas.Polygon(layout.box, IsEicasPosted("AIRSPEED LOW") ? instrument.amber : instrument.white);
}

void DrawSelectedSpeed(const Instrument& instrument) {
  const std::optional<double> mach = SelectedMach();
  const std::string text = mach ? MachText(*mach) : Format("%3.0f", host_ap.ap_spdbug);
  if (instrument.is_hud) return instrument.Text(text, {{-235, -118}, 15}, instrument.green);

  const double x = SpeedTapeOrigin(instrument);
  // Mach has one character more than knots, so its backing starts 10 units further left. Both end
  // at x + 40.
  instrument.canvas.FillRectangle(mach ? Rect{x, -119, 40, 15} : Rect{x + 10, -119, 30, 15}, instrument.backing);
  instrument.Text(text, {{x + (mach ? 3 : 11), -117}, 13}, instrument.magenta);
}

// At low speed the head-up display shows the ground speed in its place. Blank while the air data cannot be true.
void DrawMachReadout(const Instrument& instrument) {
  // Leaving here also drops the ground speed and the flash frame.
  if (!flight.mach_valid || !flight.airspeed_valid) return;
  const double x = instrument.is_hud ? -235 : SpeedTapeOrigin(instrument) - 1;
  const double y = instrument.is_hud ? 103 : 110;
  const bool shows_mach = flight.plane_mach >= kLowestShownMach;
  if (shows_mach) {
    instrument.Text(PresentMachText(instrument), {{x, y}, 15}, instrument.white);
  } else if (instrument.is_hud) {
    instrument.Text("GS", {{-230, y + 1.5}, 13}, instrument.green);
    instrument.Text(Format("%3.0f", flight.ground_speed), {{-210, y}, 15}, instrument.green);
  }
  if (!phase_flags.pfd_hud_flash_timers.mach.Running()) return;
  instrument.canvas.Rectangle({x, y - 2, instrument.is_hud && !shows_mach ? 57 : 42, 17}, instrument.white);
}

}  // namespace k40::deck
