/*
 * Puts the whole PFD together about the centre of the attitude indicator. DrawPfd builds one
 * Instrument with the colors, the layout and, on an outboard unit, the pilot's side, and passes it
 * to each part. The attitude goes first because its background would cover the rest; then come air
 * data or failure flags, and the scales last.
 */
#include "displays/instruments/pfd.h"

#include "common/flight_data.h"
#include "controls/state/electrical.h"
#include "displays/instruments/flight/airspeed.h"
#include "displays/instruments/flight/altitude.h"
#include "displays/instruments/flight/guidance.h"
#include "displays/instruments/pfd/elements.h"
#include "displays/palette.h"

namespace k40::deck {
namespace {

constexpr Color kPfdMagenta{201, 8, 233};

// The colors are made anew for each drawing because they depend on the display brightness.
InstrumentColors PfdColors() {
  return {.white = White(),
          .green = Green(),
          .amber = Amber(),
          .cyan = Cyan(),
          .magenta = Dimmed(kPfdMagenta),
          .magenta_line = Dimmed(kPfdMagenta).WithAlpha(255 * DisplayBrightness()),
          .red = Red(),
          .backing = Black()};
}

Point AttitudeCentre(Half half, bool compact) { return {compact ? 121 : half == Half::Right ? 373 : 191, 128}; }

// A tape or scale whose reading cannot be true has its flag in its place.
void DrawAirData(const Instrument& pfd) {
  if (flight.airspeed_valid) DrawSpeedTape(pfd);
  DrawSelectedSpeed(pfd);
  DrawMachReadout(pfd);
  if (flight.altitude_valid) {
    DrawAltitudeTape(pfd);
    DrawAltitudeReadout(pfd);
  }
  // The selected altitude, like the selected speed and Mach, is drawn even when the tape beside it
  // is replaced by a flag.
  DrawSelectedAltitude(pfd);
  if (flight.vert_spd_valid) DrawPfdVerticalSpeed(pfd);
  DrawPfdLandingAltitudeFlag(pfd);
  DrawPfdUntrueReadingFlags(pfd);
}

}  // namespace

void DrawPfd(Canvas& canvas, DuWindow window, bool compact) {
  Instrument pfd{PfdColors(), canvas, double{kDuWidth} / kDuHeight};
  pfd.compact = compact;
  if (window.IsOutboard()) pfd.side = window.PilotSide();
  // The shift is not undone here, so the canvas is still moved when this returns.
  canvas.Translate(AttitudeCentre(window.half, compact));

  DrawPfdAttitude(pfd);
  DrawPfdPullUp(pfd);
  if (electrical.power_level >= kBatteryPower && IsAttitudeStarted()) DrawPfdRadioAltitude(pfd);
  if (IsFlightDataValid()) {
    DrawAirData(pfd);
    DrawApproachReference(pfd);
  } else {
    DrawPfdFailureFlags(pfd);
  }
  // This stands outside the branch above, so a valid altitude brings the metric readout even
  // beside the failure flags.
  if (flight.altitude_valid) DrawMetricAltitude(pfd);
  DrawPfdBankScale(pfd);
  DrawModeAnnunciations(pfd);
  DrawBaroSetting(pfd);
  DrawPfdMinimums(pfd);
  if (IsAnyIrsAligned()) {
    DrawDeviationScales(pfd);
    DrawMarkerBeacon(pfd);
  }
}

}  // namespace k40::deck
