// VNAV SPD and VNAV PTH: the flight management's vertical profile.
#pragma once

#include "fbw/schedule.h"

namespace k40::fbw {

// The height over the ground above which an armed VNAV engages.
inline constexpr double kVnavFromFt = 400;

// Engages an armed VNAV above kVnavFromFt.
void CaptureVnav();

// Whether the flight management has given the path down its angle: from the top of descent on.
bool DescentHasBegun();

// Whether VNAV SPD climbs on its speed, well below the altitude that it climbs to.
bool VnavSpeedClimbs();

// VNAV SPD's hand-over to VNAV PTH at the level-off, looked for between the steps at which the modes are flown.
void WatchVnavLevelOff();

// One step of the active VNAV mode. Its command goes to the autopilot if one is engaged, or else to the pitch bar.
void FollowVnav(Span span);

}  // namespace k40::fbw
