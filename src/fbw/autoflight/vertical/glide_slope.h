// G/S, G/P and FLARE. "Fly" is the autopilot's version and "Direct" that of the flight director alone; both leave their
// command in `pitch_cmd`.
#pragma once

#include "fbw/schedule.h"

namespace k40::fbw {

void CaptureGlideSlopeOrPath();

void FlyGlideSlope(Span span);
void WatchFlareHeights();
void DirectGlideSlope(Span span);

void FlyGlidePath(Span span);
void DirectGlidePath(Span span);

// Down to the end of the rollout, where the autopilot disconnects.
void FlyFlare(Span span);

}  // namespace k40::fbw
