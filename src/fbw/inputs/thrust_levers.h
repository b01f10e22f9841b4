// The pilot's thrust levers. Their events never reach the aircraft: they move `throttles.lever_in`.
#pragma once

#include "fbw/host_link.h"

namespace k40::fbw {

// A lever position from hardware, which the next frame applies if it has changed.
void OnThrottlePosition(FbwClientEventId event, int data);
void ApplyThrottlePositions();

// The keys move both levers at once.
void OnThrottleKey(FbwClientEventId event);

void TakeThrustLeversFromHost();

}  // namespace k40::fbw
