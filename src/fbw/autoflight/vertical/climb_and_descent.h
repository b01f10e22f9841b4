// What the autopilot's and the flight director's vertical modes have in common.
#pragma once

namespace k40::fbw {

// Turns envelope protection on beyond the speed limits, but not just after the aircraft has been repositioned.
void WatchSpeedEnvelope();
void ProtectIfSettled();

// The selected speed, or the limit that it is beyond. `within_limits` is flown when it is beyond neither.
double SelectedSpeedLimited(double within_limits);
// The same for a speed `selected` in the window at another moment of the frame.
double SelectedSpeedLimited(double selected, double within_limits);

// V2 + 20, or the minimum speed + 20 if that is more.
double TogaSpeed();

// The vertical speed of a flight path, climbing positive, at the present ground speed.
double VerticalSpeedOnPath(double degrees);

// Puts `vs_tgt` into the vertical speed window.
void ShowVerticalSpeedTarget();

// The speed target and thrust mode of FLCH, and its capture. True while the climb or the descent goes on.
bool ContinueLevelChange();

}  // namespace k40::fbw
