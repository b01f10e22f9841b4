#pragma once

// From a typed text to the points that it may mean.

#include <string>
#include <vector>

#include "navdata/records.h"

namespace k40::deck {

struct WaypointEntry {
  // The matches of the last entry, nearest first, or the fixes of the last airway read. Numbered from 1.
  std::vector<NavFix> waypoint_candidates;

  // Left by a place/bearing/distance or a place-bearing/place-bearing entry for the page that inserts the leg.
  double place_bearing = -1;  // degrees as typed; -1 = none
  int place_distance = 0;     // NM; 0 = none
  double second_place_bearing = -1;

  // Numbers of the candidates at which the route joins and leaves the airway; 0 = none.
  int airway_entry_index = 0;
  int airway_exit_index = 0;
};
inline WaypointEntry waypoint_entry;

inline int WaypointCandidateCount() {  // waypoint_candidate_count
  return static_cast<int>(waypoint_entry.waypoint_candidates.size());
}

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
