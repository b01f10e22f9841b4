#pragma once

#include "efb/performance/computation/runway_wind.h"

namespace k40::deck {

RunwayWind EfbTakeoffWind();

bool HasAllTakeoffInputs();

// Works out flaps, thrust rating, assumed temperature, weight limit and speeds from the takeoff page's inputs and the
// variant's airport analysis, and shows them. Flaps of "OPTIMUM" become the setting found.
void ComputeTakeoffPerformance();

}  // namespace k40::deck
