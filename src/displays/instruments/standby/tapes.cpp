/*
 * Draws the standby speed and altitude tapes, each a moving scale with a drum readout over it. The
 * two public functions check validity first and show a flag instead of the whole tape when it
 * fails. Otherwise they draw the scale, then the readout on top, at the level y = 0 where the
 * scale shows the present value.
 */
#include "displays/instruments/standby/tapes.h"

#include <algorithm>

#include "common/flight_data.h"
#include "displays/instruments/flight/airspeed.h"
#include "displays/instruments/flight/drum.h"
#include "displays/instruments/flight/tape.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kUnitsPerKnot = 0.7;
constexpr double kUnitsPerFoot = 0.1;
constexpr double kFlagSize = 8;  // in the place of a readout that cannot be true

// The last drum turns across the whole of its step; the drums before it carry while it passes from 9 to 0, as on
// the PFD, so that the leading figures never stand a step behind the last.
constexpr double kSpeedCarryKt = 1;
constexpr DrumWindow kSpeedWindow{{-60, -8, 32, 16}};
constexpr Drum kSpeedDrums[] = {{100, kSpeedCarryKt, -43.8, 9, 16, DrumFace::LeadingDigit},
                                {10, kSpeedCarryKt, -38.3, 9, 16},
                                {1, kSpeedCarryKt, -32.4, 10, 10}};

// Equal to the step of the last drum, so between 1990 and 2000 ft the hundreds and thousands turn
// along with it.
constexpr double kAltitudeCarryFt = 10;
constexpr DrumWindow kAltitudeWindow{{28, -8, 27, 16}, 0.88};
constexpr Drum kAltitudeDrums[] = {{10000, kAltitudeCarryFt, 31.4, 9, 16, DrumFace::LeadingDigit},
                                   {1000, kAltitudeCarryFt, 36.2, 9, 16},
                                   {100, kAltitudeCarryFt, 41, 9, 16, DrumFace::LeadingDigit},
                                   {10, kAltitudeCarryFt, 48, 8, 12, DrumFace::LastTwoDigits}};

// The border comes last, so that turning figures cannot overwrite it.
void DrawReadout(const Instrument& standby, std::span<const Drum> drums, const DrumWindow& window, double value) {
  standby.canvas.FillRectangle(window.box, standby.backing);
  DrawDrums(standby.canvas, drums, window, value, standby.white);
  standby.canvas.Rectangle(window.box, standby.white);
}

void DrawSpeedScale(const Instrument& standby, double speed, Color background) {
  constexpr Rect kTape{-50, -45, 19, 95};
  const auto scope = standby.canvas.Save();
  standby.canvas.Clip(kTape);
  standby.canvas.FillRectangle(kTape, background);
  // 70 kt at 0.7 units is 49 units, about the distance from the present speed to the tape's lower
  // edge at 50.
  ForEachGraduation(speed, 70, 10, [&](int knots) {
    const bool numbered = knots % 20 == 0;
    // Multiples of 20 carry a number and stop at the lowest shown speed; the ticks between them go
    // on down to 0.
    if (knots < (numbered ? kLowestShownSpeedKt : 0)) return;
    // Higher speeds lie above: at 150 kt the mark for 160 is at -7.
    const double y = (speed - knots) * kUnitsPerKnot;
    standby.canvas.Line({-30, y}, {numbered ? -33 : -35, y}, standby.white);
    if (numbered) standby.Text(Format("%3d", knots), {{-47, y - 2.6}, 6}, standby.white);
  });
}

void DrawAltitudeScale(const Instrument& standby, Color background) {
  constexpr Rect kTape{30.5, -45, 24, 95};
  const auto scope = standby.canvas.Save();
  standby.canvas.Clip(kTape);
  standby.canvas.FillRectangle(kTape, background);
  // The scale uses the unrounded altitude and so slides smoothly, while the readout is given whole
  // feet. 500 ft at 0.1 units reaches 50, the tape's lower edge.
  ForEachGraduation(flight.plane_alt, 500, 100, [&](int feet) {
    const double y = (flight.plane_alt - feet) * kUnitsPerFoot;
    // Even hundreds are numbers and odd ones ticks: at 1000 ft, 1200 is written around -20 and
    // 1100 is a tick at -10.
    if (feet % 200 == 0) {
      standby.Text(Format("%5d", feet), {{32, y - 2.6}, 6}, standby.white);
    } else {
      standby.canvas.Line({30, y}, {35, y}, standby.white);
    }
  });
}

}  // namespace

void DrawStandbySpeedTape(const Instrument& standby, Color background) {
  if (!flight.airspeed_valid)
    return standby.Flag("SPD", kSpeedWindow.box.Centre() - Point{0, (kFlagSize + 3) / 2}, kFlagSize);
  // Scale and readout share this floor, so both rest at the lowest shown speed when the aircraft
  // is slower.
  const double speed = std::max<double>(speed_cues.smoothed_airspeed, kLowestShownSpeedKt);
  DrawSpeedScale(standby, speed, background);
  DrawReadout(standby, kSpeedDrums, kSpeedWindow, speed);
}

void DrawStandbyAltitudeTape(const Instrument& standby, Color background) {
  if (!flight.altitude_valid) {
    return standby.Flag("ALT", kAltitudeWindow.box.Centre() - Point{0, (kFlagSize + 3) / 2}, kFlagSize);
  }
  const int feet = Round(flight.plane_alt);
  DrawAltitudeScale(standby, background);
  DrawReadout(standby, kAltitudeDrums, kAltitudeWindow, feet);
  // The sign is tested on the rounded value, so -0.4 ft shows no minus.
  if (feet < 0) {
    standby.Text("-", {{27.3, -4}, 9}, standby.white);
  } else if (feet < 10000 - kAltitudeCarryFt) {
    // Green covers the ten-thousands drum, so it must follow the readout. It goes away at 9990 ft,
    // where the carry starts and the drum has to be seen turning to 1.
    standby.canvas.FillRectangle({29.3, -4, 4, 8}, standby.green);
  }
}

}  // namespace k40::deck
