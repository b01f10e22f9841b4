#pragma once

#include "displays/instruments/flight/instrument.h"

namespace k40::deck {

// Each with its readout, drawn about the centre of the attitude indicator.
void DrawStandbySpeedTape(const Instrument& standby, Color background);
void DrawStandbyAltitudeTape(const Instrument& standby, Color background);

}  // namespace k40::deck
