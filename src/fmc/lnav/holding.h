#pragma once

#include "route/state.h"

namespace k40::deck {

// Every tick: lays out the first hold of the route, flies it while its fix is active, and drops the holds left behind.
void UpdateHolds();

// Takes the magnetic variation afresh once the fix is near, and gives a timed leg its length at the hold speed.
void RefreshHold(HoldRecord& hold);

}  // namespace k40::deck
