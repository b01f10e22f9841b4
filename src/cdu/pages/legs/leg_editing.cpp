#include "cdu/pages/legs/leg_editing.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void InsertDiscontinuity(int leg, bool remove_only, Side side) {
  // PENDING
}

void InsertLegFromScratchpad(int leg, int candidate, bool for_hold) {
  // PENDING
}

}  // namespace k40::deck
