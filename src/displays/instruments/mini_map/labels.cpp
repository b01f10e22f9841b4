/*
 * Writes the text around the PFD's mini map: terrain and traffic status, ADF receivers, speeds,
 * active waypoint, selected heading and wind. DrawPfdMiniMapLabels moves the origin to the centre
 * of the map and passes each helper the left or right edge of the text, which depends on the
 * compact layout. Until an IRS is aligned, the time to align is the only thing it can show.
 */
#include <algorithm>

#include "common/flight_data.h"
#include "controls/state/autoflight.h"
#include "controls/state/radios.h"
#include "displays/instruments/mini_map/placement.h"
#include "displays/instruments/pfd.h"
#include "displays/palette.h"
#include "fmc/estimates.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

Color AlertRed() { return Dimmed({241, 1, 1}); }

// With the aircraft at 5000 ft, terrain above 7000 is red, terrain below 4500 is green, and 4500
// to 7000 inclusive is amber.
Color ElevationColor(int feet) {
  constexpr double kWellAboveFt = 2000;
  constexpr double kClearBelowFt = 500;
  if (feet > flight.plane_alt + kWellAboveFt) return AlertRed();
  return feet < flight.plane_alt - kClearBelowFt ? Green() : Amber();
}

void DrawTerrainStatus(Canvas& canvas, int x) {
  const auto [highest, lowest] = terrain_awareness.minimap;
  canvas.Text("TERR", {x, -32}, Bold(11, LabelCyan()));
  // The number is whole thousands with the rest cut off, so 12900 reads 012, while the color is
  // chosen from the full elevation.
  canvas.Text(Format("%03d", highest / 1000), {x, -20}, Bold(11, ElevationColor(highest)));
  canvas.Text(Format("%03d", lowest / 1000), {x, -8}, Bold(11, ElevationColor(lowest)));
}

void DrawTrafficStatus(Canvas& canvas, int x) {
  // This relies on the knob's positions being ordered: TA only and those above it count as
  // operating, and those below show TCAS OFF.
  if (receivers.transponder_knob >= kTransponderTaOnly) {
    canvas.Text(receivers.transponder_knob == kTransponderTaOnly ? "TA ONLY" : "TFC", {x, 4}, Bold(11, LabelCyan()));
  } else {
    canvas.Text("TCAS", {x, 4}, Bold(11, Amber()));
    canvas.Text("OFF", {x, 16}, Bold(11, Amber()));
  }
}

void DrawTrafficAlert(Canvas& canvas) {
  constexpr int kResolutionAdvisory = 2;
  const int level = tcas_advisory.tcas_advisory_level;
  // Level 0 shows nothing, the resolution advisory is red, and other positive levels are amber.
  if (level > 0) canvas.Text("TRAFFIC", {143, -40}, Bold(11, level == kResolutionAdvisory ? AlertRed() : Amber()));
}

void DrawAdfReceivers(Canvas& canvas, int left, int right) {
  const TextStyle style = Bold(9, LabelCyan());
  canvas.Text("ADF L", {left, 28}, style);
  canvas.Text(Format("%06.1f", nav_signals.adf.left.frequency_khz), {left, 40}, style);
  canvas.Text(nav_signals.adf.left.ident, {left + 35, 40}, style);
  canvas.Text("ADF R", {right + 28, 28}, style);
  // The right receiver has its ident before its frequency, the reverse of the left one.
  // Frequencies are padded to six characters, so 350 reads 0350.0.
  canvas.Text(nav_signals.adf.right.ident, {right, 40}, style);
  canvas.Text(Format("%06.1f", nav_signals.adf.right.frequency_khz), {right + 26, 40}, style);
}

void DrawSpeeds(Canvas& canvas, int x) {
  constexpr double kTrueAirspeedShownKt = 100;
  canvas.Text("GS", {x, -108}, Bold(8));
  // A small negative ground speed would otherwise show a minus sign.
  canvas.Text(Format("%d", std::max(0, Round(flight.ground_speed))), {x + 10, -110}, Bold(10));
  if (flight.true_airspeed < kTrueAirspeedShownKt) return;
  canvas.Text("TAS", {x + 40, -108}, Bold(8));
  canvas.Text(Format("%.0f", flight.true_airspeed), {x + 55, -110}, Bold(10));
}

void DrawActiveWaypoint(Canvas& canvas, int x) {
  constexpr double kEtaAboveKt = 50;
  // The leg's name and distance, and the time derived from it, are drawn only when this holds. The
  // units Z and NM are drawn either way.
  const bool has_leg = route.stpos != kNoLeg && HasIndex(route.active_route_legs, route.stpos);
  const RouteLeg& leg = ActiveLeg(route.stpos);
  const double distance = DistanceNm(flight.plane_pos, leg.pos);
  if (has_leg) {
    canvas.Text(leg.id, {x + 10, -110}, Bold(11, Magenta()));
    canvas.Text(Format("%7.1f", distance), {x, -88}, Bold(11));
  }
  // At 50 kt or less the arrival time is dashed out even though the leg and its distance stay.
  // Above that, hour 9, minute 5 and tenth 3 read 0905.3.
  if (has_leg && flight.ground_speed > kEtaAboveKt) {
    const Eta eta = EtaAtDistance(distance, flight.ground_speed);
    canvas.Text(Format("%02d%02d.%d", eta.hour, eta.minute, eta.tenths), {x + 11, -99}, Bold(11));
  } else {
    canvas.Text("------", {x + 12, -99}, Bold(11));
  }
  canvas.Text("Z", {x + 53, -98}, Bold(9));
  canvas.Text("NM", {x + 47, -86}, Bold(9));
}

void DrawSelectionAndReference(Canvas& canvas, int right) {
  canvas.Text("SEL", {-70, 43}, Bold(8, Magenta()));
  canvas.Text(autoflight.mcp_hdg_trk ? "TRK" : "HDG", {-49, 43}, Bold(8, Magenta()));
  canvas.Text(HeadingText(host_ap.ap_heading_bug), {-30, 40}, Bold(11, Magenta()));
  canvas.Text(heading_reference.DisplaysTrue() ? "TRU" : "MAG", {15, 42}, Bold(9, Green()));
  canvas.Text("GPS", {right - 20, 42}, Bold(9, Green()));
}

void DrawWind(Canvas& canvas, int x) {
  constexpr double kAirborneFt = 4;
  constexpr double kCalmBelowKt = 1;
  if (flight.radio_altitude <= kAirborneFt) return;
  // The escape is the degree sign as a single Latin-1 byte. The slash after it ends the escape; a
  // hexadecimal digit there would be read as part of it.
  if (flight.wind_speed < kCalmBelowKt) return canvas.Text("---\xB0/---", {x, -99}, Bold(11));
  const double from = Wrap360(flight.wind_direction - flight.mgvar);
  // North is written 360 and never 000: both 0.3, which rounds to 0, and 359.7 come out as 360.
  canvas.Text(Format("%03d\xB0/ %.0f", Round(from) == 0 ? 360 : Round(from), flight.wind_speed), {x, -99}, Bold(11));

  // The arrow points where the wind blows to, with the nose up. Wind from 90 on a magnetic heading
  // of 360 turns it by 90 + 180 - 360 = -90, to the left.
  const auto scope = canvas.Save();
  canvas.Translate({x + 15, -80});
  canvas.Rotate(from + 180 - (IsMiniMapTrue() ? flight.plane_true_heading : flight.plane_hdg));
  canvas.FillPolygon({{0, -9}, {3, -6}, {-3, -6}}, White());
  canvas.Line({0, -6}, {0, 6}, {White(), 2});
}

void DrawTimeToAlign(Canvas& canvas, int x) {
  // The sooner of the two units counts, since one aligned IRS is enough to bring up the map.
  // Seconds are cut, not rounded: 89.7 reads 89.
  const SimSeconds left = std::min(irs.left.align_timer.Left(), irs.right.align_timer.Left());
  if (!flight.on_ground || flight.ground_speed >= kStandingStillKt || left <= SimSeconds{}) return;
  canvas.Text("TIME TO", {x, -99}, Bold(11));
  canvas.Text("ALIGN", {x, -90}, Bold(11));
  canvas.Text(Format("%d", Truncate(left.value)), {x, -80}, Bold(11));
}

}  // namespace

void DrawPfdMiniMapLabels(Canvas& canvas, DuWindow window, bool compact) {
  const int left = compact ? -122 : -190;
  const int right = compact ? 100 : 130;
  const auto scope = canvas.Save();
  canvas.Translate(MiniMapCentre(window, compact));
  if (!IsAnyIrsAligned()) return DrawTimeToAlign(canvas, left);

  // Terrain and traffic status follow the pilot's EFIS selections, so they appear on outboard
  // units only.
  if (IsOnMiniMap(window, &NdSettings::nd_terr_on)) DrawTerrainStatus(canvas, left);
  if (IsOnMiniMap(window, &NdSettings::nd_tfc_on)) DrawTrafficStatus(canvas, left);
  DrawAdfReceivers(canvas, left, right);
  DrawSpeeds(canvas, left);
  DrawActiveWaypoint(canvas, right);
  DrawSelectionAndReference(canvas, right);
  DrawTrafficAlert(canvas);
  // The whole wind block goes when the heading is invalid, the numbers as well as the arrow.
  if (flight.heading_valid) DrawWind(canvas, left);
}

}  // namespace k40::deck
