/*
 * Edits the legs of the modified route. The insert, remove and replace operations change the leg
 * vector and, in the same call, the hold records and the segments; the discontinuity and direct-to
 * edits are built on them. Where legs shift, the bottom of descent shifts too.
 * InsertWaypointAndDiscontinuity and InsertDirectTo also call FinishRouteEdit, while the other
 * edits leave that to the caller.
 */
#include "route/editing/legs.h"

#include <algorithm>
#include <utility>

#include "cdu/route_pages_state.h"
#include "cdu/state.h"
#include "common/flight_data.h"
#include "route/editing/candidates.h"
#include "route/holds.h"
#include "route/modification.h"
#include "route/segments.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

// It stands in for the leg behind it wherever a position or a restriction is asked of it.
RouteLeg DiscontinuityBefore(const RouteLeg& next) {
  RouteLeg leg = DiscontinuityLeg();
  leg.pos = next.pos;
  leg.alt = next.alt;
  leg.alt_restr = next.alt_restr;
  leg.alt_below = next.alt_below;
  leg.alt_above = next.alt_above;
  leg.restr_code = next.restr_code;
  leg.restr_type = next.restr_type;
  leg.step_alt = next.step_alt;
  leg.ias_restr = next.ias_restr;
  leg.mach_restr = next.mach_restr;
  return leg;
}

}  // namespace

void InsertLeg(int index, RouteLeg leg) {
  RouteLegs& legs = route.modified_route_legs;
  if (Count(legs) >= kMostLegs) return;
  index = std::clamp(index, 1, Count(legs));
  // A copied leg may bring a hold number along, but no record in the hold list points to the new
  // leg.
  leg.hold_pos = 0;
  legs.insert(legs.begin() + index, std::move(leg));
  RenumberHoldLegs(index, 1);
  if (route.modified_bod_pos >= index) ++route.modified_bod_pos;
  RebuildRouteSegments();
}

void RemoveLegs(int first, int count) {
  RouteLegs& legs = route.modified_route_legs;
  // Taken before `first` is raised to 1, so a range that starts at the origin leaves it in place:
  // first 0 and count 2 remove leg 1 alone.
  const int end = std::min(first + count, Count(legs));
  first = std::max(first, 1);
  if (first >= end) return;

  // Must come before the erase, since holds are found by their old leg indexes.
  for (int i = first; i < end; ++i) MarkHoldDeleted(i);
  legs.erase(legs.begin() + first, legs.begin() + end);
  RenumberHoldLegs(end, first - end);
  int& bod = route.modified_bod_pos;
  // With legs 3 to 5 removed, index 8 becomes 5, and index 4, itself removed, becomes 3, the leg
  // that moved up.
  if (bod >= first) bod = std::min(std::max(bod - (end - first), first), LastIndex(legs));
  RebuildRouteSegments();
}

void ReplaceLeg(int index, RouteLeg leg) {
  if (!HasIndex(route.modified_route_legs, index)) return;
  MarkHoldDeleted(index);
  leg.hold_pos = 0;
  route.modified_route_legs[index] = std::move(leg);
  RebuildRouteSegments();
}

RouteLeg LegToFix(const NavFix& fix) {
  RouteLeg leg;
  leg.id = fix.ident;
  leg.pos = fix.pos;
  leg.type = fix.kind;
  leg.freq = fix.freq;
  return leg;
}

RouteLeg AirportLeg(const Airport& airport) {
  RouteLeg leg;
  leg.id = airport.icao;
  leg.pos = airport.pos;
  leg.type = "APT";
  leg.alt = airport.elevation_ft;
  leg.alt_restr = airport.elevation_ft;
  return leg;
}

void CopyWeather(const RouteLeg& from, RouteLeg& to) {
  to.wind_layers = from.wind_layers;
  to.leg_wind = from.leg_wind;
  to.oat_alt = from.oat_alt;
  to.oat = from.oat;
}

void InsertWaypointAndDiscontinuity(int index) {
  if (WaypointCandidateCount() == 0) return;
  index = std::clamp(index, 1, ModifiedLegCount() + 1);
  RouteLeg waypoint = LegToFix(WaypointCandidate(1));
  // Read before the insert, while `index` still names the leg that the waypoint will push back.
  CopyWeather(ModifiedLeg(index), waypoint);
  InsertLeg(index, std::move(waypoint));

  const RouteLeg& next = ModifiedLeg(index + 1);
  if (index < ModifiedLegCount() - 1 && !next.IsDiscontinuity()) InsertLeg(index + 1, DiscontinuityBefore(next));
  FinishRouteEdit();
}

void ReplaceLegWithDiscontinuity(int index) {
  if (ModifiedLegCount() < 2) return;
  const bool in_mid_route = index >= 2 && index < ModifiedLegCount() - 1;
  const bool beside_one = ModifiedLeg(index - 1).IsDiscontinuity() || ModifiedLeg(index + 1).IsDiscontinuity();
  if (in_mid_route && !beside_one) return ReplaceLeg(index, DiscontinuityLeg());
  RemoveLegs(index);
}

void StartDirectToFromAircraft(int leg) {
  route.pending_stpos = leg;
  route.legs_edit_stpos = leg;
  route_pages.legs_page_mode = LegsPageMode::Edited;
  route.modified_lnav_segment.from_id = kViaDirect;
  route.modified_lnav_segment.from = flight.plane_pos;
}

void InsertDirectTo(int line, int waypoint, Side side) {
  if (line < 1 || waypoint < line || waypoint > ModifiedLegCount()) return;
  // On the active leg, the legs before the waypoint all go: with leg 3 active and waypoint 5, legs
  // 1 to 4 are removed and the waypoint becomes leg 1.
  if (HasActiveRoute() && line == ModifiedActiveLegIndex()) {
    StartDirectToFromAircraft(1);
    line = 1;
  }
  RemoveLegs(line, waypoint - line);
  // Must follow the removal, which is what brings the waypoint to leg `line`.
  if (line == route.pending_stpos) {
    route.modified_lnav_segment.to_id = ModifiedLeg(line).id;
    route.modified_lnav_segment.to = ModifiedLeg(line).pos;
  }
  cdus[side].ClearEntry();
  FinishRouteEdit();
}

int ModifiedActiveLegIndex() { return route.pending_stpos > 0 ? route.pending_stpos : route.stpos; }

void ResumeAtFirstChangedLeg() {
  if (!HasActiveRoute()) {
    route.modified_stpos = 1;
    return;
  }
  // The search stops at the active leg at the latest. If A, B, C becomes A, C with leg 3 active,
  // leg 2 differs and the flight resumes there.
  int leg = 1;
  while (leg < ModifiedActiveLegIndex() && leg < FpCnt() && ActiveLeg(leg).id == ModifiedLeg(leg).id) ++leg;
  route.modified_stpos = leg;
  route.pending_stpos = leg;
  route.legs_edit_stpos = leg;
}

}  // namespace k40::deck
