/*
 * Draws the captain's head-up display in a single green. DrawHud sets up one Instrument and hands
 * it down: attitude is drawn about kHudBoresight, flight data about kHudCentre, and the compass,
 * wind and selected heading in the canvas's own coordinates. The first two groups undo their shift
 * on leaving, which the later ones rely on. Decluttering trades both tapes for plain numbers and
 * drops the compass, and an invalid reading gives way to a flag.
 */
#include "common/flight_data.h"
#include "controls/state/efis.h"
#include "displays/instruments/flight/airspeed.h"
#include "displays/instruments/flight/altitude.h"
#include "displays/instruments/flight/guidance.h"
#include "displays/instruments/hud.h"
#include "displays/instruments/hud/elements.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr Color kHudGreen{29, 252, 125};
// Seven roles share the green, so color tells nothing apart here. The last one, the backing, is
// transparent, so a fill in it hides nothing.
constexpr InstrumentColors kHudColors{kHudGreen, kHudGreen, kHudGreen, kHudGreen,
                                      kHudGreen, kHudGreen, kHudGreen, kTransparent};
constexpr double kVerticalSpeedSize = 14;
constexpr double kFlagSize = 12;

// From the boresight, above the aircraft symbol.
constexpr Point kAttitudeFlag{0, -45};
// From the middle of the tapes, in the place of their readouts.
constexpr Point kSpeedFlag{-215, -7.5};
constexpr Point kAltitudeFlag{215, -7.5};
// From the corner: that of the heading's readout, under the slip indicator.
constexpr Point kHeadingFlag{240, 77};
constexpr double kHeadingFlagSize = 10;

void DrawAttitude(const Instrument& hud) {
  const auto scope = hud.canvas.Save();
  hud.canvas.Translate(kHudBoresight);
  if (flight.attitude_valid) {
    DrawHudLadder(hud);
  } else {
    hud.Flag("ATT", kAttitudeFlag, kFlagSize);
  }
  DrawHudAircraftSymbol(hud);
  DrawHudFlightPath(hud);
  DrawHudBankScale(hud);
}

// A tape whose reading cannot be true has its flag in its place.
void DrawTapes(const Instrument& hud) {
  if (flight.airspeed_valid) {
    DrawSpeedTape(hud);
  } else {
    hud.Flag("SPD", kSpeedFlag, kFlagSize);
  }
  // Returning the flag's call ends the function, so an invalid altitude drops the tape, its
  // readout and the metric altitude together.
  if (!flight.altitude_valid) return hud.Flag("ALT", kAltitudeFlag, kFlagSize);
  DrawAltitudeTape(hud);
  DrawAltitudeReadout(hud);
  DrawMetricAltitude(hud);
}

void DrawNumbersForTapes(const Instrument& hud) {
  const double speed = speed_cues.smoothed_airspeed;
  // A valid speed at or below kLowestShownSpeedKt leaves the place blank, with neither number nor
  // flag.
  if (!flight.airspeed_valid) {
    hud.Flag("SPD", {-85, -1.5}, kFlagSize);
  } else if (speed > kLowestShownSpeedKt) {
    hud.Text(Format("%.0f", speed), {{-100, 0}, 14}, hud.green);
  }
  if (flight.altitude_valid) {
    hud.Text(Format("%dB", Round(flight.plane_alt)), {{60, -15}, 14}, hud.green);
  } else {
    hud.Flag("ALT", {80, -16.5}, kFlagSize);
  }
  hud.Text("AS", {{-220, -140}, 15}, hud.green);
  hud.Text("ALT", {{190, -142}, 15}, hud.green);
}

void DrawVerticalSpeed(const Instrument& hud) {
  // The box is in the HUD's own coordinates while the canvas already stands at kHudCentre, so the
  // centre is taken off again.
  const Point corner = HudVerticalSpeedBox().Corner() - kHudCentre;
  if (!flight.vert_spd_valid) {
    return hud.Flag(HudVerticalSpeedText(), corner + Point{HudVerticalSpeedBox().width / 2, 0}, kFlagSize);
  }
  hud.Text(HudVerticalSpeedText(), {corner, kVerticalSpeedSize}, hud.green);
}

void DrawFlightData(const Instrument& hud) {
  const auto scope = hud.canvas.Save();
  hud.canvas.Translate(kHudCentre);
  (IsHudDecluttered() ? DrawNumbersForTapes : DrawTapes)(hud);
  DrawModeAnnunciations(hud);
  if (flight.heading_valid) {
    hud.Text(Format("H%03.0f", flight.plane_hdg), {{-13, -128}, 10}, hud.green);
  } else {
    hud.Flag("HDG", kHeadingFlag - kHudCentre, kHeadingFlagSize);
  }
  DrawVerticalSpeed(hud);
  DrawSelectedSpeed(hud);
  DrawMachReadout(hud);
  DrawSelectedAltitude(hud);
  DrawBaroSetting(hud);
  if (IsFlightDataValid()) DrawApproachReference(hud);
  DrawMarkerBeacon(hud);
  DrawDeviationScales(hud);
}

}  // namespace

bool IsHudDecluttered() { return glareshield.capt_hud_on; }

// It shows no more than the PFD's readout can.
std::string HudVerticalSpeedText() {
  if (!flight.vert_spd_valid) return "VERT";
  // Truncation goes toward zero in steps of 50: 130 gives 2 * 50 = 100 and -130 gives -100. Less
  // than 50 either way reads 0VS.
  return Format("%dVS", Truncate(LimitMagnitude(flight.vert_spd, kHighestShownClimbFpm) / 50) * 50);
}

// The width follows the text shown at the moment, at 0.6 of the type size for each character:
// 1200VS takes 6 * 8.4 = 50.4 units.
Rect HudVerticalSpeedBox() {
  const Point corner = kHudCentre + Point{60, IsHudDecluttered() ? 10.0 : 80.0};
  constexpr double kAdvance = 0.6 * kVerticalSpeedSize;
  return {corner.x, corner.y, kAdvance * static_cast<double>(HudVerticalSpeedText().size()), kVerticalSpeedSize};
}

void DrawHud(Canvas& canvas) {
  Instrument hud{kHudColors, canvas, double{kHudWidth} / kHudHeight};
  hud.is_hud = true;
  hud.side = Side::Capt;

  DrawAttitude(hud);
  DrawFlightData(hud);
  if (!IsHudDecluttered() && flight.heading_valid) DrawHudCompass(hud);
  DrawHudWind(hud);
  DrawHudSelectedHeading(hud);
}

}  // namespace k40::deck
