#pragma once

namespace k40::deck {

// In NM, at the bank that the autopilot uses for that speed.
double TurnRadiusAtGroundSpeed(double ground_speed);

// How many NM before a waypoint the turn through `angle` degrees must begin.
double WaypointChangeDistance(double angle, double radius_nm, double ground_speed);

// Sets wpt_change_dist and the turn values in `lnav` for the active waypoint.
void AnticipateTurn();

}  // namespace k40::deck
