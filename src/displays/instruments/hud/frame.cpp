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
constexpr InstrumentColors kHudColors{kHudGreen, kHudGreen, kHudGreen, kHudGreen,
                                      kHudGreen, kHudGreen, kHudGreen, kTransparent};
constexpr double kVerticalSpeedSize = 14;

void DrawAttitude(const Instrument& hud) {
  const auto scope = hud.canvas.Save();
  hud.canvas.Translate(kHudBoresight);
  DrawHudLadder(hud);
  DrawHudAircraftSymbol(hud);
  DrawHudFlightPath(hud);
  DrawHudBankScale(hud);
}

void DrawTapes(const Instrument& hud) {
  DrawSpeedTape(hud);
  DrawAltitudeTape(hud);
  DrawAltitudeReadout(hud);
  DrawMetricAltitude(hud);
}

void DrawNumbersForTapes(const Instrument& hud) {
  const double speed = speed_cues.smoothed_airspeed;
  if (speed > kLowestShownSpeedKt) hud.Text(Format("%.0f", speed), {{-100, 0}, 14}, hud.green);
  hud.Text(Format("%dB", Round(flight.plane_alt)), {{60, -15}, 14}, hud.green);
  hud.Text("AS", {{-220, -140}, 15}, hud.green);
  hud.Text("ALT", {{190, -142}, 15}, hud.green);
}

void DrawFlightData(const Instrument& hud) {
  const auto scope = hud.canvas.Save();
  hud.canvas.Translate(kHudCentre);
  (IsHudDecluttered() ? DrawNumbersForTapes : DrawTapes)(hud);
  DrawModeAnnunciations(hud);
  hud.Text(Format("H%03.0f", flight.plane_hdg), {{-13, -128}, 10}, hud.green);
  hud.Text(HudVerticalSpeedText(), {HudVerticalSpeedBox().Corner() - kHudCentre, kVerticalSpeedSize}, hud.green);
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

std::string HudVerticalSpeedText() { return Format("%dVS", Truncate(flight.vert_spd / 50) * 50); }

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
  if (!IsHudDecluttered()) DrawHudCompass(hud);
  DrawHudWind(hud);
  DrawHudSelectedHeading(hud);
}

}  // namespace k40::deck
