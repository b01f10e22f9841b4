#pragma once

namespace k40::deck {

// Waypoints are sequenced only above 400 ft, but for the missed-approach point.
bool IsAboveLnavFloor();

// Every tick: anticipates the turn, and marks the waypoint as reached when the aircraft has gone past it.
void WatchActiveWaypoint();

// Within the distance at which the turn onto the next leg begins.
bool IsAtActiveWaypoint();

void NotePassageTime();

void SequenceWaypointIfDue();

// Makes the next waypoint the active one. After the last, LNAV disengages.
void SequenceWaypoint();

}  // namespace k40::deck
