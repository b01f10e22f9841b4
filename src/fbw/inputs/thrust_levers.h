// The pilot's thrust levers. Their events never reach the aircraft: they move `throttles.lever_in`.
#pragma once

#include "fbw/host_link.h"

namespace k40::fbw {

// A lever position from hardware: it moves the pilot's levers, and is sent to the engines before the host's next
// frame, unless the autothrottle drives them.
void OnThrottlePosition(FbwClientEventId event, int data);
// The frame's turn: moves the pilot's levers to the positions that have come since the last frame, as the handler has
// already, and starts the next frame's count.
void ApplyThrottlePositions();

// The keys move both levers at once, and are sent as the positions are.
void OnThrottleKey(FbwClientEventId event);

void TakeThrustLeversFromHost();

}  // namespace k40::fbw
