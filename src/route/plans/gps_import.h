#pragma once

#include "support/side.h"

namespace k40::deck {

// LOAD ATC RTE: copies the simulator's own GPS plan into the modified route and shows RTE on that side.
void ImportGpsFlightPlan(Side side);

}  // namespace k40::deck
