/*
 * Turns scratchpad text into the origin, destination, departure runway and company route held in
 * the shared route, airport, selection and lnav state. Airport, runway and plan names are looked
 * up before the text is taken, so an unknown name is rejected while the route is still as it was.
 * An origin starts the route again as one real leg and one blank leg. A destination then fills the
 * blank leg, or becomes an edit of the modified route once HasActiveRoute() is true. A runway is
 * looked up in the departure airport that EnterOrigin loaded.
 */
#include "cdu/pages/route/rte_entries.h"

#include <algorithm>

#include "cdu/page.h"
#include "cdu/pages/legs/leg_editing.h"
#include "cdu/route_pages_state.h"
#include "fmc/headings.h"
#include "fmc/plan_file.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "route/editing/legs.h"
#include "route/modification.h"
#include "route/plans/stored_files.h"
#include "route/procedures/fmc_airports.h"
#include "route/procedures/items.h"
#include "route/procedures/selection.h"
#include "route/segments.h"
#include "support/files.h"

namespace k40::deck {
namespace {

// Asked before loading, because a load that fails takes the runways from the airport that the route has.
bool NamesAirport(const Cdu& cdu) {
  // Empty text fails without a message; an unknown airport also posts one.
  if (cdu.scratchpad.empty()) return false;
  if (ReadAirport(cdu.scratchpad)) return true;
  RejectEntry(cdu, Message::AirportNotFound, "NOT IN DATABASE");
  return false;
}

// Writes the active legs directly and copies them to the modified route at the end, so the copy
// must stay behind every change to the legs.
void StartTwoPointRoute(const RouteLeg& destination) {
  RouteLegs& legs = route.active_route_legs;
  // A loaded plan has its origin in the modified route alone.
  if (ModifiedLeg(0).id == route.route_origin) legs.front() = ModifiedLeg(0);
  // Guarantees a second leg before back() is overwritten, as otherwise the destination could land
  // on the origin's leg.
  if (legs.front().id.empty() || FpCnt() == 0) legs.resize(2);
  legs.back() = destination;
  // Leg 0 is the origin, so the first leg to fly to is 1, which in a two-leg route is the
  // destination.
  if (route.stpos == kNoLeg) route.stpos = 1;
  route.bod_pos = FpCnt();
  route.route_destination = destination.id;
  route.modified_destination.clear();

  lnav.lnav_init_mode = false;
  lnav.active_wpt = ActiveLeg(route.stpos).pos;
  const DistanceCourse way = GreatCircleDistanceCourse(flight.plane_pos, lnav.active_wpt);
  lnav.dist_to_active_wpt = way.distance;
  // The great circle course is relative to true north, while this field holds a magnetic bearing.
  lnav.bearing_to_active_wpt = ToMagnetic(way.course);
  CopyActiveLegsToModified();
}

// The old destination's arrival and approach: a new destination takes them away, or they would be flown first.
bool LeadsToOldDestination(const RouteLeg& leg) { return leg.via_type == "STAR" || leg.via_type == "APPR"; }

void ChangeDestination(const RouteLeg& destination, Side side) {
  if (!IsRouteModified()) {
    BeginRouteEdit();
    // Starts one below the index that ReplaceLeg overwrites and stops at the first leg of another
    // kind. With STAR and APPR legs at 3 and 4 and an enroute leg at 2, it handles 4, then 3, and
    // ends at 2. Going backwards keeps the lower indexes valid, and i >= 1 spares the origin.
    for (int i = ModifiedLegCount() - 1; i >= 1 && LeadsToOldDestination(ModifiedLeg(i)); --i) {
      InsertDiscontinuity(i, true, side);
    }
  }
  // The count is read again because the loop may have changed the list, and the lower limit of 1
  // keeps the origin from being replaced.
  ReplaceLeg(std::max(ModifiedLegCount(), 1), destination);
  route.modified_destination = destination.id;
  FinishRouteEdit();
}

// Needs a position from FindRunwayPosition that is not 0, as the lookup result is dereferenced
// unchecked. The runway goes into both routes at once, so this first choice leaves nothing
// pending.
void ChooseFirstRunway(int position) {
  const RunwayRecord& runway = *Numbered(airports.fmc_departure_airport.runways, position);
  selection.fms_dep_rwy = procedure_items.sid_item_rwy = runway.designator;
  selection.fms_dep_rwy_pos = position;
  selection.pending_dep_rwy = kNotSelected;
  departures.dep_runway_selected = true;
  for (RouteLeg* origin : {&route.modified_route_legs.front(), &route.active_route_legs.front()}) {
    origin->rwy = runway.designator;
    origin->pos = runway.pos;
  }
}

}  // namespace

// The added 1 reserves the blank row even when the last page is full: 5 segments count as 6 rows
// at 5 a page.
int RtePageCount() { return 1 + CduPageCount(RouteSegmentCount() + 1, kSegmentsPerPage); }

bool HasRouteOrigin() { return !route.modified_origin.empty() || route.route_origin != kNotSelected; }

bool HasRouteDestination() { return !route.route_destination.empty() && route.route_destination != kNotSelected; }

bool EnterOrigin(Cdu& cdu) {
  if (!NamesAirport(cdu)) return false;
  LoadDepartureAirportFmc(cdu.TakeEntry());
  ResetRouteAndPerformance();
  ClearModifiedLegs();

  const RouteLeg origin = AirportLeg(airports.fmc_departure_airport);
  // The blank second leg is the place that StartTwoPointRoute later fills through back().
  route.active_route_legs = {origin, RouteLeg{}};
  CopyActiveLegsToModified();
  route.route_origin = route.modified_origin = origin.id;
  lnav.segment.from_id = origin.id;
  lnav.segment.from = origin.pos;
  return true;
}

void EnterDestination(Cdu& cdu) {
  if (!NamesAirport(cdu)) return;
  ClearArrivalSelection();
  // Resets every arrival field except approach_changed, whose old value is read before the
  // assignment.
  arrivals = {.approach_changed = arrivals.approach_changed};
  LoadArrivalAirportFmc(cdu.TakeEntry());

  const RouteLeg destination = AirportLeg(airports.fmc_arrival_airport);
  if (HasActiveRoute()) return ChangeDestination(destination, cdu.side);
  StartTwoPointRoute(destination);
}

void EnterDepartureRunway(Cdu& cdu) {
  if (cdu.scratchpad.empty() || !HasRouteOrigin()) return;
  const int position = FindRunwayPosition(airports.fmc_departure_airport, cdu.scratchpad);
  if (position == 0) return RejectEntry(cdu, Message::AirportNotFound, "NOT IN DATABASE");

  const std::string designator = cdu.TakeEntry();
  // The first runway applies at once. Later ones wait as pending in a route edit if the route is
  // active or another runway is already pending; otherwise just the name changes.
  if (selection.fms_dep_rwy == kNotSelected) {
    ChooseFirstRunway(position);
  } else if (route.fms_fpln_active == RouteState::Active || selection.pending_dep_rwy != kNotSelected) {
    BeginRouteEdit();
    selection.pending_dep_rwy = designator;
    MarkRouteEdited();
  } else {
    selection.fms_dep_rwy = designator;
  }
}

void EnterCompanyRoute(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return;
  const std::vector<std::string> names = stored_files.stored_plan_names;
  // A prefix is enough and the first match wins: "ABC" finds "abcdef01" if no earlier name starts
  // the same way.
  const auto name = std::ranges::find_if(
      names, [&cdu](const std::string& plan) { return ToUpper(plan).starts_with(cdu.scratchpad); });
  // Taken before the load, which may change the route state that this answer depends on.
  const bool was_active = HasActiveRoute();
  const bool found = name != names.end() && HoldsFileOrStandIn(PlanLoadingPath(*name));
  if (!found) return RejectEntry(cdu, Message::CompanyRouteNotFound, "NOT IN DATABASE");
  if (const PlanOutcome load = LoadFlightPlanFile(*name); !load.done) {
    return PostFmcMessage(cdu.side, Message::PlanNotLoaded, load.Told(*name));
  }
  // Keeps the text as typed, which may be shorter than the name of the plan that was loaded.
  route.co_route = cdu.TakeEntry();
  route.fms_fpln_active = was_active ? RouteState::Modified : RouteState::Entered;
  RebuildRouteSegments();
}

void ActivateOrOpenPerfInit(Cdu& cdu) {
  if (route.fms_fpln_active == RouteState::Entered) return OnFlightPlanEdited();
  cdu.fms_page = CduPageId::PerfInit;
}

}  // namespace k40::deck
