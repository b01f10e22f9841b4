#pragma once

#include "host/aircraft/state.h"

namespace k40::sim {

// Starts, spools, feeds and winds down both engines.
void StepEngines(AircraftState& aircraft, double seconds);
// Running steadily for its lever, or cold and still.
void SettleEngine(AircraftState& aircraft, Side side, bool running);
// Puts the lever there, and a running engine at the speed that goes with it.
void SettleAtLever(AircraftState& aircraft, Side side, double lever);

// Pounds; negative in reverse.
double Thrust(const AircraftState& aircraft, Side side);

// A spool's speed as it would be in standard sea-level air.
double Corrected(const AircraftState& aircraft, double spool_percent);

}  // namespace k40::sim
