#pragma once

namespace k40::deck {

// Places the next step climb on the active route. Call it after ComputeRoutePredictions.
void ComputeStepClimbPoint();

}  // namespace k40::deck
