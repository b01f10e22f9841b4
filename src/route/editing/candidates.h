#pragma once

// From a typed text to the points that it may mean.

#include <string>
#include <vector>

#include "navdata/records.h"
#include "route/editing/candidates_state.h"

namespace k40::deck {

// A blank fix for a number outside the list.
const NavFix& WaypointCandidate(int number);

// SELECT DESIRED WPT: the chosen candidate becomes the first, which is the one that the pages insert.
void SelectDesiredWaypointEntry(int number);

// The number of the first candidate called `ident`, or 0.
int FindCandidateIndex(const std::string& ident);

// The navaids, intersections and airports called `ident`, nearest to the aircraft first.
std::vector<NavFix> FindWaypoints(const std::string& ident);

// After Invalid and NotInDatabase there is no candidate.
enum class WaypointParse { Found, NotInDatabase, Invalid };

// Fills waypoint_entry from an identifier, a latitude and longitude, an oceanic name or a place and bearing.
WaypointParse ParseWaypointEntry(const std::string& entry);

// "WPT01", or the next number that the modified route does not use.
std::string NextCreatedWaypointName();

}  // namespace k40::deck
