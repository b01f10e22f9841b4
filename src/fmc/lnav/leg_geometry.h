#pragma once

#include "route/leg.h"
#include "support/side.h"

namespace k40::deck {

bool HasActiveLeg();

// The waypoint being flown to: that of the active leg, or the next one when the active leg is a discontinuity.
int ActiveWaypointIndex();
const RouteLeg& ActiveWaypoint();

// On a vectors leg the guidance holds the leg's heading instead of tracking to its waypoint.
bool IsFlyingVectors();

struct CrossTrack {
  double error = 0;         // NM
  Side side = Side::Right;  // of the track, where the aircraft is
};

// From the active leg, as it is now.
CrossTrack MeasureCrossTrack();

// Refreshes the cross-track error and side in `lnav`.
void ComputeActiveLegGeometry();

// Refreshes the distance and bearing to the active waypoint and the active leg's length and course.
void MeasureActiveLeg();

// Whether the active waypoint lies behind an aircraft that is still heading along the leg.
bool ActiveWaypointPassed();

}  // namespace k40::deck
