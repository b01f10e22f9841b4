#pragma once

#include "fmc/predictions/top_points.h"

namespace k40::deck {

// From the predicted altitudes of the legs: the fuel flow, average wind and burn per NM of each phase, and the averages
// over the whole route. The start weight is the profile's: the present weight in flight, the takeoff weight before.
void PredictFuelBurn(const ClimbToTop& climb, double start_weight);

}  // namespace k40::deck
