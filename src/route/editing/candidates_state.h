#pragma once

// The points that the last typed entry may mean, which the pages choose from and the route inserts.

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

}  // namespace k40::deck
