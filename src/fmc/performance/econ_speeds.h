#pragma once

#include "fmc/performance_state.h"

namespace k40::deck {

// Writes the economy speeds into `speeds` or `mod_speeds`, all but those the crew entered. Ignores a negative index.
void ApplyEconSpeeds(SpeedSchedule& schedule, int cost_index);

// The fraction by which the active cost index raises every fuel burn; 0 without one.
double CostIndexFactor();

// These three go by the present gross weight.
double ClimbSpeedByWeight(double cost_index);
double DescentSpeedByWeight(double cost_index);
double EconMachByWeightAltitude(double cost_index, double altitude_ft);

}  // namespace k40::deck
