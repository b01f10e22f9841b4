#pragma once

namespace k40::deck {

// Asks the weather source for a picture.
void RegisterRadarFeed(double heading_deg, double tilt_deg);

// Lays the last delivery out as layer 2 and, when it is new, starts its sweep.
void IndexWeatherRadarGrid();

void CopyRadarLayer2ToLayer1();

// Both of the above copy megabytes, and what they copy is first read by a display's pass, after the tick. So they only
// note the copy, and this makes what is noted, in the order asked for. Whatever reads or writes the layers, or the
// delivery that layer 2 is laid out from, calls it first. True when it laid layer 2 out anew.
bool SettleRadarLayers();

}  // namespace k40::deck
