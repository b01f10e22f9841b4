#pragma once

#include "controls/state/autoflight.h"
#include "displays/instruments/flight/instrument.h"

namespace k40::deck {

inline constexpr int kLowestShownSpeedKt = 30;
inline constexpr double kSpeedTapeUnitsPerKnot = 1.5;

// Where a speed lies on the tape of the PFD and the head-up display.
inline double SpeedTapeY(double knots) { return (speed_cues.smoothed_airspeed - knots) * kSpeedTapeUnitsPerKnot; }

// The tape with its bands, bugs, trend vector and rolling readout.
void DrawSpeedTape(const Instrument& instrument);

// Above and below the tape.
void DrawSelectedSpeed(const Instrument& instrument);
void DrawMachReadout(const Instrument& instrument);

// The PFD's speed elements measure x from here, since the compact PFD moves them all inward.
inline double SpeedTapeOrigin(const Instrument& instrument) {
  if (instrument.is_hud) return 0;
  return instrument.compact ? -121 : -130;
}

// Parts of the tape, drawn from its origin.
void DrawSpeedMarks(const Instrument& instrument);
void DrawSpeedReadout(const Instrument& instrument);

}  // namespace k40::deck
