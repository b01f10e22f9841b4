#pragma once

namespace k40::deck {

// Asks the weather source for a picture.
void RegisterRadarFeed(double heading_deg, double tilt_deg);

// Lays the last delivery out as layer 2 and, when it is new, starts its sweep.
void IndexWeatherRadarGrid();

void CopyRadarLayer2ToLayer1();

}  // namespace k40::deck
