// The pilot's column, wheel, pedals and trim switches. They reach the aircraft directly only where no law flies it.
#pragma once

#include "fbw/host_link.h"

namespace k40::fbw {

void OnElevatorInput(FbwClientEventId event, int data);
void OnAileronInput(FbwClientEventId event, int data);
void OnRudderInput(FbwClientEventId event, int data);
void CentreAileronAndRudder();
void OnTrimSwitch(FbwClientEventId event);

// A trim switch that is held down sounds again only after a pause, which these count off.
void CountDownTrimSound();
void EndLastTrimSoundCount();

}  // namespace k40::fbw
