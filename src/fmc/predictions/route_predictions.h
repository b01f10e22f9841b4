#pragma once

namespace k40::deck {

// Works out the altitude, speed and wind at every leg of the active route, and the whole of `predictions` but the step.
void ComputeRoutePredictions();

}  // namespace k40::deck
