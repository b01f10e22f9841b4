#pragma once

namespace k40::deck {

// From the predicted altitudes of the legs: the fuel flow, average wind and burn per NM of each phase, and the averages
// over the whole route.
void PredictFuelBurn(double toc_distance_nm);

}  // namespace k40::deck
