/*
 * Looks typed identifiers up in the navigation database and reads the candidates held in the
 * shared waypoint_entry by number, from 1. FindWaypoints returns its matches and leaves storing
 * them to the caller. The pages insert candidate 1, so a choice is made by changing what stands
 * there.
 */
#include "route/editing/candidates.h"

#include <algorithm>

#include "common/flight_data.h"
#include "navdata/database.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr size_t kMaxMatches = 250;

}  // namespace

const NavFix& WaypointCandidate(int number) {
  static const NavFix kBlank;
  const NavFix* fix = Numbered(waypoint_entry.waypoint_candidates, number);
  return fix ? *fix : kBlank;
}

// The chosen fix is copied over the first, not swapped with it: choosing 3 from A, B, C leaves C,
// B, C.
void SelectDesiredWaypointEntry(int number) {
  auto& candidates = waypoint_entry.waypoint_candidates;
  if (const NavFix* chosen = Numbered(candidates, number)) candidates.front() = *chosen;
}

int FindCandidateIndex(const std::string& ident) {
  for (int number = 1; number <= WaypointCandidateCount(); ++number) {
    if (WaypointCandidate(number).ident == ident) return number;
  }
  return 0;
}

std::vector<NavFix> FindWaypoints(const std::string& ident) {
  std::vector<NavFix> matches;
  for (const PointList* list : {&navdata.navaid_list, &navdata.intersection_list, &navdata.airport_list}) {
    for (const PointRef fix : list->WithIdent(ident)) {
      if (matches.size() < kMaxMatches) matches.emplace_back(*fix);
    }
  }
  for (NavFix& fix : matches) fix.distance = DistanceNm(flight.plane_pos, fix.pos);
  // Equal distances keep the order navaid, intersection, airport.
  std::ranges::stable_sort(matches, {}, &NavFix::distance);
  return matches;
}

std::string NextCreatedWaypointName() {
  // Gaps are not filled: WPT01 and WPT04 give WPT05.
  int highest = 0;
  for (int i = 1; i < ModifiedLegCount(); ++i) {
    const std::string& id = ModifiedLeg(i).id;
    if (id.size() == 5 && id.starts_with("WPT")) highest = std::max(highest, LeadingInt(id.substr(3)));
  }
  return Format("WPT%02d", highest + 1);
}

}  // namespace k40::deck
