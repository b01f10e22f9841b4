/*
 * Declares the handlers to which the dispatcher passes wheel brake, parking brake and speedbrake
 * events.
 */
#pragma once

#include "fbw/host_link.h"

namespace k40::fbw {

void OnWheelBrakes(FbwClientEventId event, int data);
void OnParkingBrake();
void OnSpeedbrakeArming(FbwClientEventId event, int data);
void OnSpeedbrakeLever(FbwClientEventId event, int position);

}  // namespace k40::fbw
