#pragma once

#include "controls/state/sounds.h"

namespace k40::deck {

// Every frame, after the systems: starts the sounds that are due.
void UpdateSounds();

// Stops the warning, the caution chime or the fire bell. The flags that say it was played stay as they are.
void StopAlertSound();
// Stops a loop, and the countdown that belongs to it.
void StopSound(Ambience ambience);
bool IsAmbiencePlaying(Ambience ambience);

// Arms the minimums call-outs and those from 500 ft down again.
void ResetAltitudeCalloutFlags();
// Once a second: arms the height call-outs again after a climb or a landing.
void RearmAltitudeCallouts();

}  // namespace k40::deck
