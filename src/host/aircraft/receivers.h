#pragma once

#include "host/aircraft/state.h"
#include "host/world/scenery.h"

namespace k40::sim {

// What the VOR, DME, ILS, ADF and marker receivers hear from where the aircraft is.
void UpdateReceivers(AircraftState& aircraft, const Scenery& scenery);

}  // namespace k40::sim
