#pragma once

#include "support/side.h"

namespace k40::deck {

// Takes a leg out of the modified route and, unless `remove_only`, leaves a discontinuity in its place.
void InsertDiscontinuity(int leg, bool remove_only, Side side);

// Inserts a waypoint candidate (from 1) before that leg of the modified route. The fix of a hold gets no
// discontinuity behind it.
void InsertLegFromScratchpad(int leg, int candidate, bool for_hold);

}  // namespace k40::deck
