#pragma once

namespace k40::deck {

// Puts the primary flight computers' disconnect switch back to NORMAL, as a click on it does, and tells the host of the
// switch and its guard. The overhead is not the only one to do it: the autopilot's disengage bar and the end of the
// autopilot's disconnect warning reconnect the computers too, when the settings ask for it. Does nothing unless the
// guard is open and the switch at DISC.
void ReconnectFlightComputers();

}  // namespace k40::deck
