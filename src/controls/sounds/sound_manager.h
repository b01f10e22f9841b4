#pragma once

#include "controls/state/sounds.h"

namespace k40::deck {

// Every frame, after the systems: starts the sounds that are due.
void UpdateSounds();

// As the module loads its files: reads those of the sounds that follow AC power, so that no frame that starts one
// reads a file.
void ReadPowerUpSoundsAhead();

// Stops the warning, the caution chime or the fire bell. The flags that say it was played stay as they are.
void StopAlertSound();
// Right after the crew alerts' pass: stops the chime that a new warning has taken over from.
void StopAlertSoundWhenRequested();
// Stops a loop, and the countdown that belongs to it.
void StopSound(Ambience ambience);
bool IsAmbiencePlaying(Ambience ambience);

// At shut-down: silences everything and gives the voices back to the host.
void ReleaseSounds();

}  // namespace k40::deck
