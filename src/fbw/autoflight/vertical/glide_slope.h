// G/S, G/P and FLARE. "Fly" is the autopilot's version and "Direct" that of the flight director alone; both leave their
// command in `pitch_cmd`.
#pragma once

namespace k40::fbw {

void CaptureGlideSlopeOrPath();

void FlyGlideSlope();
void WatchFlareHeights();
void DirectGlideSlope();

void FlyGlidePath();
void DirectGlidePath();

// Down to the end of the rollout, where the autopilot disconnects.
void FlyFlare();

}  // namespace k40::fbw
