// When the sounds of the aircraft's systems play. The server calls each on every frame; they pick their own steps.
#pragma once

namespace k40::fbw {

// Moves the wipers and plays their sounds.
void UpdateWipers();

// Ram air turbine, hydraulic pump, APU, spoilers and gear.
void UpdateSystemSounds();

// The hum and the fans of the flight deck, and the call-outs.
void UpdateFlightDeckSounds();

}  // namespace k40::fbw
