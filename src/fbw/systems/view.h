// What depends on where the user looks from and points at. The server calls each on every frame.
#pragma once

namespace k40::fbw {

void UpdateCockpitCursor();

// Publishes the view code and the offset of the eye point from the aircraft.
void UpdateViewPosition();

// Chooses the volumes of the sounds inside and outside the flight deck.
void UpdateViewVolumes();

}  // namespace k40::fbw
