#pragma once

#include "displays/instruments/flight/instrument.h"

namespace k40::deck {

// The vertical speed's readouts stop here: four figures, in hundreds.
inline constexpr double kHighestShownClimbFpm = 9900;

// The tape with its ground marks, bug and trend vector.
void DrawAltitudeTape(const Instrument& instrument);

// The rolling readout, and the metres above it when they are selected.
void DrawAltitudeReadout(const Instrument& instrument);
void DrawMetricAltitude(const Instrument& instrument);

// Above and below the tape.
void DrawSelectedAltitude(const Instrument& instrument);
void DrawBaroSetting(const Instrument& instrument);

// The head-up display follows either pilot's switch.
bool ShowsMetres(const Instrument& instrument);

}  // namespace k40::deck
