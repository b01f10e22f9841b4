#pragma once

namespace k40::deck {

// Works out the altitude, speed and wind at every leg of the active route, and the whole of `predictions` but the step.
void ComputeRoutePredictions();

// In flight, places the top of climb afresh from where the aircraft is, at its present altitude and weight, though
// no farther along the route than `farthest_nm` from the aircraft.
void PlaceTopOfClimbFromAircraft(double farthest_nm);

}  // namespace k40::deck
