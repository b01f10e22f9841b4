#pragma once

#include "route/state.h"

namespace k40::deck {

// Every tick: lays out the first hold of the route, flies it while its fix is active, and drops the holds left behind.
void UpdateHolds();

// Takes the magnetic variation afresh once the fix is near, and gives a timed leg its length at the hold speed.
void RefreshHold(HoldRecord& hold);

// While the pattern is flown, the altitude that VNAV holds in it (ft): the fix's altitude, its constraint or else its
// predicted altitude, or the altitude at which the aircraft came in when that was lower or the fix has neither.
// Past the top of climb the hold is flown level there until the crew leaves it; 0 when no pattern is being flown.
double HoldLevel();

}  // namespace k40::deck
