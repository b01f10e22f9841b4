#pragma once

#include "host/aircraft/state.h"
#include "platform/variables.h"

namespace k40::sim {

// Exchanges the named variables that a 3D model of the aircraft would: it animates the surfaces and the gear doors,
// mirrors a few lamps, and passes the anti-ice switches on to the aircraft.
void RunCockpitModel(AircraftState& aircraft, NamedVariables& variables);

}  // namespace k40::sim
