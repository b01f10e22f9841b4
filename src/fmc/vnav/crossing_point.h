#pragma once

namespace k40::deck {

// On reaching a waypoint: finds where the climb or descent segment beyond it ends, and at what altitude.
void FindNextCrossingPoint();

// At the top of descent: takes the crossing point from the bottom-of-descent leg.
void StartFirstDescentSegment();

// Refreshes the distances to the crossing point and, in the descent, the path's altitude at the aircraft.
void MeasureToCrossingPoint();

}  // namespace k40::deck
