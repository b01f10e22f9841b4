#pragma once

namespace k40::deck {

// Called every frame. Once a tick it samples the aircraft, runs the guidance and has the crew alerts evaluated.
void UpdateFlightManagement();

}  // namespace k40::deck
