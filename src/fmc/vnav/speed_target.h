#pragma once

namespace k40::deck {

// Chooses between knots and Mach, and the target for the phase of flight.
void UpdateVnavSpeedTarget();

}  // namespace k40::deck
