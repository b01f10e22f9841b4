/*
 * Moves the route through its states and keeps the modified legs in step with the active ones.
 * BeginRouteEdit copies the active legs only while the state is Active, and FinishRouteEdit then
 * steps the state, so the copy has to come before the step. Leaving Active also saves the speed
 * choices; erasing puts them back, together with the airports and selections of the active route.
 * All of this works on shared global state, which is why the order of the calls below matters.
 */
#include "route/modification.h"

#include <algorithm>
#include <utility>

#include "cdu/performance_state.h"
#include "cdu/route_pages_state.h"
#include "cdu/state.h"
#include "common/config.h"
#include "common/sim_requests.h"
#include "fmc/state.h"
#include "navdata/airports.h"
#include "platform/aircraft.h"
#include "platform/key_events.h"
#include "route/editing/legs.h"
#include "route/holds.h"
#include "route/procedures/fmc_airports.h"
#include "route/procedures/lists.h"
#include "route/procedures/selection.h"
#include "route/segments.h"
#include "route/state.h"

namespace k40::deck {
namespace {

constexpr double kLeastPlanFuelLb = 5;

// Active and Modified alternate, so a second step takes a modified route back to Active. Code that
// only wants to note an edit goes through MarkRouteEdited, which steps from None and Active alone.
RouteState StateAfterStep(RouteState state) {
  switch (state) {
    case RouteState::None: return RouteState::Entered;
    case RouteState::Entered: return RouteState::Activated;
    case RouteState::Activated: return RouteState::Active;
    case RouteState::Active: return RouteState::Modified;
    case RouteState::Modified: return RouteState::Active;
  }
  return state;
}

// The main tanks are filled first, and equally; the centre tank takes the rest.
void LoadPlanFuel() {
  const bool wanted = config.LoadFuelonFlightPlanLoad && loaded_plan.plan_fuel_load_request;
  if (!wanted || loaded_plan.plan_fuel <= kLeastPlanFuelLb) return;
  const double pounds_per_gal = ReadToken(Token::FuelDensity);
  // The density is a divisor below. On this return the request stays set, so a later step can
  // still load the fuel.
  if (pounds_per_gal <= 0) return;

  const double plan_gal = loaded_plan.plan_fuel / pounds_per_gal;
  // With 30000 lb at 6 lb a gallon the plan is 5000 gal. Mains of 1300 gal each take 2600, and the
  // remaining 2400 go to the centre tank, or as much as it holds.
  const double mains_gal = std::min(plan_gal, ReadToken(Token::LeftMainSize) + ReadToken(Token::RightMainSize));
  const double each_main_gal = std::max(mains_gal / 2, kLeastMainTankGal);
  RequestFuel({.left_main_gal = each_main_gal,
               .right_main_gal = each_main_gal,
               .center_gal = std::min(plan_gal - mains_gal, ReadToken(Token::CentreSize))});
  loaded_plan.plan_fuel_load_request = false;
}

void DialPlanAltitude() {
  const bool wanted = config.SetMCPCruiseAltonFlightPlanLoad && loaded_plan.mcp_alt_set_request;
  // The request is cleared only once an altitude is dialled, so a plan altitude that is still too
  // low leaves it waiting.
  if (!wanted || pending_entries.plan_cruise_alt < kLowestCruiseAltFt) return;
  loaded_plan.mcp_alt_set_request = false;
  SendKeyEvent(KeyEvent::DialAltitude, pending_entries.plan_cruise_alt);
}

// The modification may have brought in other airports.
void RestoreAirports() {
  route.modified_origin.clear();
  route.modified_destination.clear();
  // The active route must have at least one leg here, as front and back are read unchecked. An
  // airport is loaded again only where its identifier differs from the one already held.
  if (const RouteLeg& origin = route.active_route_legs.front(); origin.IsAirport()) {
    route.route_origin = origin.id;
    if (airports.fmc_departure_airport.icao != origin.id) LoadDepartureAirportFmc(origin.id);
  }
  if (const RouteLeg& destination = route.active_route_legs.back(); destination.IsAirport()) {
    route.route_destination = destination.id;
    if (airports.fmc_arrival_airport.icao != destination.id) LoadArrivalAirportFmc(destination.id);
  }
}

void RestoreSelection() {
  PairExecutedChoices(selection, executed_selection, [](auto& choice, const auto& kept) { choice = kept; });
  selection.pending_dep_rwy = kNotSelected;
  active_approach.pending_appr_freq.clear();
}

bool EitherCduShows(CduPageId page) { return cdus[Side::Capt].fms_page == page || cdus[Side::Fo].fms_page == page; }

void ReopenProcedureLists() {
  if (EitherCduShows(CduPageId::Departures)) {
    // One CDU showing the page is enough to send both back to page 1, because the lists being
    // rebuilt are shared.
    for (Side side : kSides) cdus[side].departures_page = 1;
    BuildSidList(kNotSelected, kNotSelected);
    BuildDepartureRunwayList(kNotSelected);
  }
  if (EitherCduShows(CduPageId::Arrivals)) {
    for (Side side : kSides) cdus[side].arrivals_page = 1;
    BuildStarList(kNotSelected, kNotSelected);
    BuildArrivalRunwayList(kNotSelected);
  }
  departures = {};
  // Every other field of arrivals returns to its default; only the row of the executed choice is
  // carried over.
  arrivals = {.sel_approach_trans_row = executed_selection.act_arr_page_sel};
}

void SaveSpeedChoices() {
  vnav_entries.saved_climb_mach_entered = vnav_entries.climb_mach_entered;
  vnav_entries.saved_cruise_ias_entered = vnav_entries.cruise_ias_entered;
  vnav_entries.saved_cruise_mach_entered = vnav_entries.cruise_mach_entered;
  vnav_entries.saved_lrc_selected = vnav_entries.lrc_selected;
}

void DropPendingPerformance() {
  // Must come before pending_entries is cleared, which wipes the saved altitude. Zero means that
  // none was saved, and the cruise altitude then stays.
  if (pending_entries.saved_cruise_alt > 0) perf.cruise_alt = pending_entries.saved_cruise_alt;
  pending_entries = {};
  mod_speeds = {};
  vnav_entries.climb_mach_entered = vnav_entries.saved_climb_mach_entered;
  vnav_entries.cruise_ias_entered = vnav_entries.saved_cruise_ias_entered;
  vnav_entries.cruise_mach_entered = vnav_entries.saved_cruise_mach_entered;
  vnav_entries.lrc_selected = vnav_entries.saved_lrc_selected;
}

}  // namespace

void BeginRouteEdit() {
  if (route.fms_fpln_active == RouteState::Active) CopyActiveLegsToModified();
}

void MarkRouteEdited() {
  if (route.fms_fpln_active == RouteState::None || route.fms_fpln_active == RouteState::Active) OnFlightPlanEdited();
}

void FinishRouteEdit() {
  MarkRouteEdited();
  RebuildRouteSegments();
}

void OnFlightPlanEdited() {
  // Both tests of Active stand before the step, since afterwards the state already reads Modified.
  if (route.fms_fpln_active == RouteState::Active && route.pending_stpos == 0) route.legs_edit_stpos = route.stpos;
  if (route.fms_fpln_active == RouteState::Active) SaveSpeedChoices();
  route.fms_fpln_active = StateAfterStep(route.fms_fpln_active);
  // The state is stepped by now. A moving aircraft keeps its flight log, its fuel and its dialled
  // altitude.
  if (flight.ground_speed >= kStandingStillKt) return;

  flight_log.fplog_mode = LogPhase::Restart;
  flight_log.fltsecs = SimSeconds{};
  LoadPlanFuel();
  DialPlanAltitude();
}

void CopyActiveLegsToModified() {
  route.modified_route_legs = route.active_route_legs;
  // The copy starts without passing times and edit marks, which belong to the active legs or to an
  // earlier edit.
  for (RouteLeg& leg : route.modified_route_legs) {
    leg.actual_time.clear();
    leg.restr_mod = EditMark::None;
  }
  route.modified_stpos = route.stpos;
  route.modified_bod_pos = route.bod_pos;
  RestoreActiveHolds();
  RebuildRouteSegments();

  if (route.fms_fpln_active == RouteState::Active) {
    route.modified_lnav_segment = lnav.segment;
  } else if (!IsRouteModified() && FpCnt() == 1) {
    route.modified_lnav_segment = {ActiveLeg(0).id, ActiveLeg(0).pos, ActiveLeg(1).id, ActiveLeg(1).pos};
  }
}

void ClearModifiedLegs() {
  // One leg remains, so modified_route_legs is not empty afterwards and ReplaceModifiedLegs can
  // fill its front at once.
  RemoveLegs(1, ModifiedLegCount());
  route.modified_route_legs.front() = {};
}

void EraseRouteModification() {
  route.pending_stpos = 0;
  route.legs_edit_stpos = 0;
  route.dir_intercept = false;
  route_pages.legs_page_mode = LegsPageMode::Normal;
  route_pages.intc_crs_pending = false;
  loaded_plan.plan_loaded = false;
  loaded_plan.clear_holds_on_exec = false;
  RestoreAirports();
  RestoreSelection();
  ReopenProcedureLists();
  DropPendingPerformance();
  // Set outright instead of stepped, so that erasing ends in Active from any state. It has to
  // precede the copy, which takes over the segment LNAV is flying only in that state.
  route.fms_fpln_active = RouteState::Active;
  CopyActiveLegsToModified();
}

}  // namespace k40::deck
