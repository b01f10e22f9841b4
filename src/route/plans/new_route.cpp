/*
 * Holds the steps shared by everything that brings in a whole route at once. The legs are checked
 * and put in place first; the airports are adopted afterwards, because they are read from the
 * first and last modified legs. The route state is left to the caller.
 */
#include "route/plans/new_route.h"

#include <algorithm>
#include <cmath>

#include "cdu/route_pages_state.h"
#include "cdu/state.h"
#include "common/sim_readers.h"
#include "fmc/state.h"
#include "navdata/airports.h"
#include "route/editing/legs.h"
#include "route/modification.h"
#include "route/pending_performance.h"
#include "route/procedures/fmc_airports.h"
#include "route/procedures/selection.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kClimbAndDescentMach = 0.74;
constexpr double kCruiseMach = 0.78;

// A coordinate that is not a number fails its comparison and is refused too.
bool IsOnEarth(LatLon place) { return std::abs(place.lat) <= 90 && std::abs(place.lon) <= 180; }

template <typename Code>
void KeepUpTo(Code last, Code& code) {
  if (code < Code{} || code > last) code = Code{};
}

bool IsChoosingStoredPlan() {
  return std::ranges::any_of(kSides, [](Side side) { return cdus[side].fms_page == CduPageId::StoredPlans; });
}

}  // namespace

bool ArePlausibleLegs(const RouteLegs& legs) {
  return !legs.empty() && Count(legs) <= kMostLegs && std::ranges::all_of(legs, IsOnEarth, &RouteLeg::pos);
}

void DropUnknownCodes(RouteLeg& leg) {
  // Each enumerator named here has to be the highest of its type. If a higher one were added, this
  // would reset it to the zero value until the line is changed.
  KeepUpTo(Restriction::AltitudeAndSpeed, leg.restr_code);
  KeepUpTo(AltitudeRule::Window, leg.restr_type);
  KeepUpTo(LegTurn::Right, leg.dep_turn);
}

void ReplaceModifiedLegs(const RouteLegs& legs) {
  ClearModifiedLegs();
  // Clearing leaves one blank leg, so the first is replaced and the others are inserted behind it.
  ReplaceLeg(0, legs.front());
  for (int i = 1; i < Count(legs); ++i) InsertLeg(i, legs[i]);

  route.modified_stpos = 1;
  // ModifiedLegCount serves as the index of the last leg, so the descent ends at the destination.
  route.modified_bod_pos = ModifiedLegCount();
  route.pending_stpos = 0;
  route.dir_intercept = false;
  route.modified_lnav_segment = {ModifiedLeg(0).id, ModifiedLeg(0).pos, ModifiedLeg(1).id, ModifiedLeg(1).pos};
}

bool AdoptOriginOfNewRoute() {
  RouteLeg& origin = route.modified_route_legs.front();
  if (!origin.IsAirport()) return false;
  route.route_origin = route.modified_origin = origin.id;
  ClearDepartureSelection();
  departures = {};
  if (LoadDepartureAirportFmc(origin.id)) origin.alt_restr = airports.fmc_departure_airport.elevation_ft;
  return true;
}

bool AdoptDestinationOfNewRoute() {
  RouteLeg& destination = route.modified_route_legs.back();
  if (!destination.IsAirport()) return false;
  route.modified_destination = destination.id;
  // While a stored plan is being chosen over a modified route, only modified_destination changes
  // and route_destination keeps its value.
  const bool waits_for_exec = IsRouteModified() && IsChoosingStoredPlan();
  if (!waits_for_exec) route.route_destination = destination.id;
  ClearArrivalSelection();
  arrivals = {};
  if (LoadArrivalAirportFmc(destination.id)) {
    destination.alt = destination.alt_restr = airports.fmc_arrival_airport.elevation_ft;
  }
  return true;
}

void ResetSpeedSchedule() {
  RestoreConfiguredSpeeds();
  speeds.climb_mach = speeds.descent_mach = kClimbAndDescentMach;
  speeds.cruise_mach = kCruiseMach;
}

void RestartFlightLogOnGround() {
  if (IsOnGround()) flight_log.fplog_mode = LogPhase::Restart;
}

}  // namespace k40::deck
