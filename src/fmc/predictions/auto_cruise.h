#pragma once

namespace k40::deck {

// The highest level in feet that suits the length and direction of the active route and the aircraft's weight. Also
// sets the speed schedule and the default climb rate that go with it.
int ComputeAutoCruiseAltitude();

}  // namespace k40::deck
