#pragma once

namespace k40::deck {

// The module's connection to the simulator: it follows the simulator's pause and sound, names the panel state of a
// loaded flight, writes one for a saved flight, and carries the requests of common/sim_requests.h. Without a
// connection, requests go nowhere and the pause and sound states stay off.
void OpenSimConnection();
void CloseSimConnection();

}  // namespace k40::deck
