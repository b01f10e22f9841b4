#pragma once

#include "host/aircraft/state.h"

namespace k40::sim {

// The corrected N1 on which an engine settles with its lever here, 0 to 1, at the present height and Mach number.
double ScheduledN1(const AircraftState& aircraft, double lever);

}  // namespace k40::sim
