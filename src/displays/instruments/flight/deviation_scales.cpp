/*
 * Draws the vertical and lateral deviation scales and the marker beacon symbol.
 * DrawDeviationScales settles each axis by itself: the radio scale if its signal is there, else
 * the FMC's scale if a leg is active, else nothing, so a radio glideslope can stand beside an FMC
 * course scale. The scales are laid out in PFD coordinates, and DrawScale shifts them for the
 * head-up display. Pointer offsets go through Deflection, which turns a reading into canvas units
 * and stops it at the end of the scale.
 */
#include "cdu/navigation_state.h"
#include "controls/state/autoflight.h"
#include "displays/instruments/flight/guidance.h"
#include "displays/palette.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kFullScale = 34;  // canvas units
constexpr double kFullScalePathFt = 400;
constexpr double kFullScaleCrossTrackNm = 5;
constexpr double kNavigationErrorNm = 0.05;

// The head-up display's scales are the PFD's, moved by this much.
constexpr Point kHudVerticalShift{100, 0};
constexpr Point kHudLocalizerShift{0, -27};
constexpr Point kHudCourseShift{0, -35};

// With a full scale of 400 ft, 200 ft gives 17 units, and 900 ft is held at 34. The sign is kept.
double Deflection(double deviation, double full_scale) {
  return LimitMagnitude(deviation / full_scale, 1) * kFullScale;
}

// The flag alone is not enough: FAC must also be armed or active before the scales switch to the
// zx_ian needles.
bool IsOnIntegratedApproach() { return autoflight.zx_fmc_ian_appr && IsFinalCourseSelected(); }

void DrawDot(const Instrument& instrument, Point centre) {
  instrument.canvas.Ellipse(Rect::Around(centre, 2.5), {instrument.white, 1.5});
}

void DrawGlideslopeScale(const Instrument& instrument) {
  instrument.Shade(Rect{67, -42, 15, 84});
  for (const double y : {-kFullScale, -kFullScale / 2, kFullScale / 2, kFullScale}) DrawDot(instrument, {75, y});
  const double y = Deflection(nav_signals.nav1_gs_deviation, kFullScaleNeedle);
  instrument.canvas.Line({68, 0}, {82, 0}, {instrument.white, 2});
  instrument.canvas.FillPolygon({{71, y}, {75, y - 5}, {79, y}, {75, y + 5}}, instrument.magenta);
}

double DescentPathDeflection() {
  // The aircraft is still farther from the bottom of descent than the top of descent is, so there
  // is no path to be off yet and the pointer stays centred. With the top 90 miles from the bottom,
  // that holds at 120 miles and ends just inside 90.
  if (vnav.dist_from_tod_to_bod <= vnav.dist_from_bod) return 0;
  // Above the path is positive, which moves the pointer down towards the path: 200 ft high puts it
  // 17 units below centre.
  return Deflection(flight.plane_alt - vnav.desc_grad_alt, kFullScalePathFt);
}

void DrawPathScale(const Instrument& instrument) {
  Canvas& canvas = instrument.canvas;
  instrument.Shade(Rect{67, -42, 15, 84});
  for (const double y : {-kFullScale, 0.0, kFullScale}) canvas.Line({72, y}, {80, y}, {instrument.white, 2});
  // With nothing to follow, the three marks stand alone, without end bars or pointer.
  if (!IsOnIntegratedApproach() && !vnav.tod) return;

  for (const double y : {-40, 32}) canvas.FillRectangle({72, y, 5, 8}, instrument.white);
  const double y =
      IsOnIntegratedApproach() ? Deflection(autoflight.zx_ian_gp_needle, kFullScaleNeedle) : DescentPathDeflection();
  canvas.FillPolygon({{72, y}, {84, y - 5}, {84, y + 5}}, instrument.magenta);
}

void DrawLocalizerScale(const Instrument& instrument) {
  instrument.Shade(Rect{-42, 110, 84, 15});
  for (const double x : {-kFullScale, -kFullScale / 2, kFullScale / 2, kFullScale}) DrawDot(instrument, {x, 117});
  const double x = Deflection(nav_signals.nav1_loc_deviation, kFullScaleNeedle);
  instrument.canvas.Line({0, 111}, {0, 123}, {instrument.white, 2});
  instrument.canvas.FillPolygon({{x, 113}, {x + 5, 117}, {x, 121}, {x - 5, 117}}, instrument.magenta);
}

// The pointer shows where the track lies.
double CrossTrackDeflection() {
  // Comes before the cross-track members are read, so that they belong to the current leg
  // geometry.
  ComputeActiveLegGeometry();
  const double deflection = Deflection(lnav.cross_track_error, kFullScaleCrossTrackNm);
  // The side gives the sign: 2.5 miles left of track puts the pointer 17 units to the right.
  return lnav.cross_track_side == Side::Left ? deflection : -deflection;
}

// The bars at the ends reach inward by the share of the required performance that the position error takes up.
double FinalCourseBarEdge() {
  const double rnp = pos_init.fms_rnp;
  // An rnp of 0.3 gives 0.25 / 0.3 * 34 = 28.3, cut to 28. At 0.05 or less the edge is 0 and the
  // bars meet in the middle; the same test keeps a zero rnp from being divided by.
  return rnp > kNavigationErrorNm ? Truncate((rnp - kNavigationErrorNm) / rnp * kFullScale) : 0;
}

void DrawCourseScale(const Instrument& instrument) {
  Canvas& canvas = instrument.canvas;
  instrument.Shade(Rect{-44, 110, 88, 15});
  for (const double x : {-kFullScale, 0.0, kFullScale}) canvas.Line({x, 111}, {x, 123}, {instrument.white, 2});

  const bool integrated = IsOnIntegratedApproach();
  const double edge = integrated ? FinalCourseBarEdge() : 31;
  // The left bar starts at -40 and ends at -edge, the right one runs from edge to 40. An edge of
  // 31 makes both 9 wide.
  for (const double x : {-40.0, edge}) canvas.FillRectangle({x, 112, 40 - edge, 8}, instrument.white);
  const double x = integrated ? Deflection(autoflight.zx_ian_fac_needle, kFullScaleNeedle) : CrossTrackDeflection();
  canvas.FillPolygon({{x, 115}, {x + 5, 127}, {x - 5, 127}}, instrument.magenta);
}

void DrawScale(const Instrument& instrument, void (*draw)(const Instrument&), Point hud_shift) {
  // The guard must keep its name and outlive draw: it undoes the shift on leaving, so the next
  // scale starts from the display's own origin.
  const auto scope = instrument.canvas.Save();
  if (instrument.is_hud) instrument.canvas.Translate(hud_shift);
  draw(instrument);
}

}  // namespace

void DrawDeviationScales(const Instrument& instrument) {
  if (nav_signals.nav1_gs_flag) {
    DrawScale(instrument, DrawGlideslopeScale, kHudVerticalShift);
  } else if (HasActiveLeg()) {
    DrawScale(instrument, DrawPathScale, kHudVerticalShift);
  }
  if (IsLocalizerReceived()) {
    DrawScale(instrument, DrawLocalizerScale, kHudLocalizerShift);
  } else if (HasActiveLeg()) {
    DrawScale(instrument, DrawCourseScale, kHudCourseShift);
  }
}

void DrawMarkerBeacon(const Instrument& instrument) {
  struct Symbol {
    MarkerBeacon beacon;
    const char* text;
    Color color;
  };
  const Symbol symbols[] = {{MarkerBeacon::Outer, "OM", instrument.red},
                            {MarkerBeacon::Middle, "MM", instrument.amber},
                            {MarkerBeacon::Inner, "IM", instrument.white}};
  const Rect ring = instrument.is_hud ? Rect{117, -105, 18, 18} : Rect{47, -75, 18, 18};
  for (const Symbol& symbol : symbols) {
    // At most one symbol matches the received beacon, and it is drawn only in the lit part of the
    // flash cycle.
    if (symbol.beacon != nav_signals.marker || !IsFlashOn()) continue;
    if (!instrument.is_hud) instrument.canvas.FillEllipse(ring, instrument.backing);
    instrument.Text(symbol.text, {ring.Corner() + Point{2, 5}, 9}, symbol.color);
    instrument.canvas.Ellipse(ring, {symbol.color, 2});
  }
}

}  // namespace k40::deck
