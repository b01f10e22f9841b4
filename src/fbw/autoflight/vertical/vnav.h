// VNAV SPD and VNAV PTH: the flight management's vertical profile.
#pragma once

namespace k40::fbw {

// Engages an armed VNAV above 400 ft.
void CaptureVnav();

// One step of the active VNAV mode. Its command goes to the autopilot if one is engaged, or else to the pitch bar.
void FollowVnav();

}  // namespace k40::fbw
