/*
 * Finds the altitude constraints still ahead, either up to the top of climb or up to the missed
 * approach, and reads or clears them. Reading searches the active route, whereas clearing searches
 * and changes the modified copy. Both take the search as a function, so that climb and descent
 * share the rest.
 */
#include "fmc/vnav/constraints.h"

#include <vector>

#include "fmc/execution.h"
#include "fmc/performance_state.h"
#include "navdata/geodesy.h"
#include "route/editing/legs.h"
#include "route/modification.h"
#include "route/state.h"
#include "route/walk.h"

namespace k40::deck {
namespace {

// Both searches give the legs with an altitude constraint from the active one on, without the destination.
using ConstraintSearch = std::vector<int> (*)(const RouteLegs& legs, int active_leg);

std::vector<int> ConstraintsBeforeToc(const RouteLegs& legs, int active_leg) {
  std::vector<int> found;
  const LatLon start = LegAt(legs, PreviousWaypoint(legs, active_leg).value_or(0)).pos;
  for (const RouteStretch& stretch : WalkRoute(legs, start, active_leg, LastIndex(legs) - 1)) {
    // The top of climb lies on this stretch when it is no farther from its start than the stretch
    // is long: 12 nm along one of 20 nm ends the search, and the constraint at its far end isn't
    // counted.
    if (DistanceNm(stretch.from, predictions.toc_pos) <= stretch.distance_nm) break;
    if (legs[stretch.leg].HasAltitudeRestriction()) found.push_back(stretch.leg);
  }
  return found;
}

std::vector<int> ConstraintsBeforeMissedApproach(const RouteLegs& legs, int active_leg) {
  std::vector<int> found;
  for (int i = active_leg; i < LastIndex(legs) && !LegAt(legs, i).IsMissedApproach(); ++i) {
    if (LegAt(legs, i).HasPosition() && legs[i].HasAltitudeRestriction()) found.push_back(i);
  }
  return found;
}

double NextAltitude(ConstraintSearch search) {
  const std::vector<int> found = search(route.active_route_legs, route.stpos);
  return found.empty() ? 0 : ActiveLeg(found.front()).alt_restr;
}

void ClearAltitudeConstraint(RouteLeg& leg) {
  // Drops the altitude restriction but hands back the leg's own speed restriction, which survives.
  leg.SetRestricted(false, leg.HasSpeedRestriction());
  leg.alt = kUnset;
  leg.restr_type = AltitudeRule::At;
  leg.alt_above = 0;
  leg.alt_below = 0;
  leg.restr_mod = EditMark::SpeedOrDeleted;
}

void ClearConstraints(ConstraintSearch search, ConstraintsToClear which) {
  BeginRouteEdit();
  std::vector<int> found = search(route.modified_route_legs, ModifiedActiveLegIndex());
  if (found.empty()) return;
  // The searches run forward, so the first entry is the next constraint. The test for empty has to
  // come before this: resizing an empty list to 1 would add leg 0.
  if (which == ConstraintsToClear::Next) found.resize(1);
  for (int index : found) ClearAltitudeConstraint(route.modified_route_legs[index]);

  if (!HasActiveRoute()) return;
  MarkRouteEdited();
  if (which == ConstraintsToClear::Next) ProcessRouteChange();
}

}  // namespace

double FindNextConstraintBeforeToc() { return NextAltitude(ConstraintsBeforeToc); }

double NextConstraintAltitude() { return NextAltitude(ConstraintsBeforeMissedApproach); }

void ClearClimbConstraints(ConstraintsToClear which) { ClearConstraints(ConstraintsBeforeToc, which); }

void ClearDescentConstraints(ConstraintsToClear which) { ClearConstraints(ConstraintsBeforeMissedApproach, which); }

}  // namespace k40::deck
