#pragma once

namespace k40::deck {

// Refreshes the cross-track error and the turn directions in `lnav`.
void ComputeActiveLegGeometry();

// Refreshes the distance and bearing to the active waypoint and the active leg's length and course.
void MeasureActiveLeg();

// Whether the active waypoint lies behind an aircraft that is still heading along the leg.
bool ActiveWaypointPassed();

}  // namespace k40::deck
