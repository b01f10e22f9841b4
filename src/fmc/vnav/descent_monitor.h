#pragma once

namespace k40::deck {

// NM in which the present vertical speed reaches `altitude`; kNeverReachedNm in level flight.
double DistanceToDescendTo(double altitude);

// The vertical speed that makes the crossing altitude at the crossing point.
void UpdateDescentVerticalSpeed();

// Posts DRAG REQUIRED, at most once a minute, while the aircraft is too fast for the level-off ahead.
void CheckDragRequired();

}  // namespace k40::deck
