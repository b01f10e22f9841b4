#include "route/editing/airways.h"

#include <algorithm>

#include "navdata/database.h"
#include "route/editing/candidates.h"
#include "route/editing/legs.h"
#include "route/segments.h"
#include "route/state.h"

namespace k40::deck {
namespace {

RouteLeg AirwayLeg(const NavFix& fix) {
  RouteLeg leg;
  leg.id = fix.ident;
  leg.pos = fix.pos;
  leg.via = fix.airway;
  leg.via_type = "AWY";
  leg.rad_int = kUnset;
  return leg;
}

// Flies the open airway of the row before `segment` to where it meets `next_airway`, and returns that fix.
std::string CloseOpenAirway(int segment, int open_leg, const std::string& next_airway) {
  const int junction = FindAirwayJunction(SegmentAt(segment - 1).via, next_airway, SegmentAt(segment - 2).to);
  if (junction == 0) return kOpenAirwayId;
  waypoint_entry.airway_exit_index = junction;
  ReplaceLegWithDiscontinuity(open_leg);
  InsertAirwayLegs(open_leg);
  return WaypointCandidate(junction).ident;
}

}  // namespace

bool InsertAirway(int segment, int join_leg, std::string airway) {
  if (airway.starts_with('#')) airway.erase(0, 1);
  std::string join_fix = ModifiedLeg(join_leg).id;
  if (join_fix == kOpenAirwayId && SegmentAt(segment - 1).to == kOpenAirwayId) {
    join_fix = CloseOpenAirway(segment, join_leg, airway);
  }
  waypoint_entry.waypoint_candidates = ReadAirway(airway, join_fix);
  waypoint_entry.airway_entry_index = FindCandidateIndex(join_fix);
  waypoint_entry.airway_exit_index = waypoint_entry.airway_entry_index;
  return waypoint_entry.airway_entry_index > 0;
}

int FindAirwayJunction(const std::string& first, const std::string& second, const std::string& entry_fix) {
  const std::vector<NavFix> second_airway_fixes = ReadAirway(second);
  waypoint_entry.waypoint_candidates = ReadAirway(first, entry_fix);
  waypoint_entry.airway_entry_index = FindCandidateIndex(entry_fix);
  for (int number = WaypointCandidateCount(); number >= 1; --number) {
    if (std::ranges::count(second_airway_fixes, WaypointCandidate(number).ident, &NavFix::ident) > 0) return number;
  }
  return 0;
}

void InsertAirwayLegs(int index) {
  const std::vector<NavFix>& fixes = waypoint_entry.waypoint_candidates;
  const int entry = waypoint_entry.airway_entry_index;
  const int exit = waypoint_entry.airway_exit_index;
  if (!Numbered(fixes, entry) || !Numbered(fixes, exit) || index < 1) return;
  const int direction = exit > entry ? 1 : -1;
  for (int number = entry; number != exit;) {
    number += direction;
    InsertLeg(index++, AirwayLeg(WaypointCandidate(number)));
  }
}

bool PickPendingCandidate(int segment) {
  if (segment < 1 || segment > RouteSegmentCount()) return false;
  for (int number = 1; number <= WaypointCandidateCount(); ++number) {
    if (number == waypoint_entry.airway_entry_index || WaypointCandidate(number).ident != SegmentAt(segment).to)
      continue;
    waypoint_entry.airway_exit_index = number;
    const int first = SegmentAt(segment - 1).last_leg + 1;
    RemoveLegs(first, FindLegForSegment(segment) - first + 1);
    ResumeAtFirstChangedLeg();
    InsertAirwayLegs(first);
    return true;
  }
  return false;
}

void EditAirwaySegment(int index, const std::string& airway) {
  RouteLeg leg;
  leg.id = kOpenAirwayId;
  leg.type = "OAWY";
  leg.via = airway;
  leg.ias_restr = 0;
  leg.mach_restr = -1;
  InsertLeg(index, std::move(leg));
}

}  // namespace k40::deck
