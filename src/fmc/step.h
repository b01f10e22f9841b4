#pragma once

namespace k40::deck {

// Called every frame. Once a tick it samples the aircraft and runs the guidance; false on a frame in which the host's
// time stood still.
bool UpdateFlightManagement();

}  // namespace k40::deck
