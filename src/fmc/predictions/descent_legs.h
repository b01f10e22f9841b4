#pragma once

namespace k40::deck {

// Gives the legs the altitude and the speeds of the descent, from the destination back up to the cruise level.
void PredictDescentLegs(int toc_leg, int cruise_level_ft);

}  // namespace k40::deck
