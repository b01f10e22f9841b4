#pragma once

// Moves the aircraft ahead along the active route, and the route, the fuel and the clock with it. A point that is
// not on the route, or has no predicted altitude, changes nothing.

namespace k40::deck {

void JumpToTopOfClimb();
void JumpToTopOfDescent();
void JumpToLeg(int index);

}  // namespace k40::deck
