#pragma once

namespace k40::fbw {

// Extends the speedbrakes on landing and in reverse, and stows them when thrust is advanced or in flight.
void UpdateAutomaticSpeedbrake();

}  // namespace k40::fbw
