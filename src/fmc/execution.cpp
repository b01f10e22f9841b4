/*
 * Makes the modified route the active one. Pending performance and a newly loaded plan are dealt
 * with first; then the modified legs replace the active ones, and the approach, active leg,
 * steering segment, destination and origin are taken from them in that order. The active legs are
 * then copied back, so that the next modification starts from what is flown. Last, whatever
 * depends on the route, such as terrain, radio tuning and the step climb, is refreshed, even when
 * there were no legs to take over.
 */
#include "fmc/execution.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "cdu/route_pages_state.h"
#include "common/sim_readers.h"
#include "controls/state.h"
#include "core/state.h"
#include "displays/nd/vsd/terrain_state.h"
#include "fmc/logs/flight_log.h"
#include "fmc/performance/route_change.h"
#include "fmc/predictions/step_climb.h"
#include "fmc/state.h"
#include "fmc/vnav/constraints.h"
#include "navdata/airports.h"
#include "navdata/geodesy.h"
#include "navdata/surface/airport_surface.h"
#include "route/holds.h"
#include "route/modification.h"
#include "route/pending_performance.h"
#include "route/procedures/fmc_airports.h"
#include "route/procedures/selection.h"
#include "route/runway_data.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr int kLargestTurnWithoutIntercept = 10;  // degrees
constexpr double kInterceptSeconds = 25;
constexpr double kSlowInterceptKt = 150;
constexpr double kSlowInterceptNm = 1.25;

void StartNewFlight() {
  ForgetEnteredSpeeds();
  RestartVerticalProfile();
  // Only a route already active loses its cruise altitude; before a first route the value stands.
  if (HasActiveRoute()) perf.cruise_alt = 0;
  route.stpos = 1;
  // StartActiveSegment keeps the start of a segment marked kViaDirect, so a mark left here would
  // carry the old flight's start into the new one. A pending leg means that the direct-to belongs
  // to the new plan.
  if (route.pending_stpos == 0) {  // a direct-to of the old flight is over
    lnav.segment.from_id.clear();
    route.modified_lnav_segment.from_id.clear();
  }
  airport_surface_role = SurfaceRole::Origin;
  // A plan loaded in the air leaves the callouts and the flight log running.
  if (!IsOnGround()) return;
  callouts.cockpit_callout_mode = 0;
  callouts.annuncement_mode = 0;
  flight_log.fplog_mode = LogPhase::Restart;
}

void TakeOverLegs() {
  // Cleared before the copy, so that neither list keeps edit marks.
  for (RouteLeg& leg : route.modified_route_legs) leg.restr_mod = EditMark::None;
  route.active_route_legs = route.modified_route_legs;
  HandOverHolds();
  // The ends of the active route move to the runways where these are known; without a record the
  // leg keeps its own position.
  if (const RunwayRecord* runway = DepartureRunway()) route.active_route_legs.front().pos = runway->pos;
  if (const RunwayRecord* runway = DestinationRunway()) route.active_route_legs.back().pos = runway->pos;
}

// Falls back to leg 0 when no waypoint comes before `index`.
const RouteLeg& WaypointBefore(int index) {
  return ActiveLeg(PreviousWaypoint(route.active_route_legs, index).value_or(0));
}

void TakeOverApproach() {
  for (int i = 1; i <= FpCnt(); ++i) {
    const RouteLeg& leg = ActiveLeg(i);
    if (!leg.IsMissedApproachPoint()) continue;
    const double true_course = TrueCourse(WaypointBefore(i).pos, leg.pos);
    // True to magnetic: a true course of 5 with a variation of 10 gives -5, wrapped to 355.
    active_approach.final_appr_crs = Wrap360(true_course - airports.fmc_arrival_airport.magvar);
    active_approach.map_ident = leg.id;
    active_approach.map_pos = leg.pos;
  }
  // Emptied as it is read, so it is applied once; an empty or dashed value leaves the present
  // frequency alone.
  const std::string frequency = std::exchange(active_approach.pending_appr_freq, {});
  if (!frequency.empty() && frequency != "---") active_approach.appr_freq = frequency;
}

void ChooseActiveLeg() {
  if (route.pending_stpos > 0) route.stpos = std::exchange(route.pending_stpos, 0);
  // Comes after the pending leg and so overrides it, provided the number is on the route.
  if (route.panel_state_stpos > 0 && route.panel_state_stpos <= FpCnt()) route.stpos = route.panel_state_stpos;
  route.stpos = route.stpos == kNoLeg ? 1 : std::clamp(route.stpos, 1, FpCnt());
  if (ActiveLeg(route.stpos).HasPosition()) return;

  // A leg without a position cannot be steered to, so the next waypoint is taken, or the last leg
  // if there is none. The cruise altitude is then raised, never lowered, to that leg's step
  // altitude.
  route.stpos = NextWaypoint(route.active_route_legs, route.stpos).value_or(FpCnt());
  perf.cruise_alt = std::max(perf.cruise_alt, Truncate(ActiveLeg(route.stpos).step_alt));
}

// A direct-to that needs a turn starts a little ahead, on a heading halfway through that turn.
void LeaveRoomForTurn(LnavSegment& segment) {
  // Variation is taken off to compare the course with the magnetic heading. With a true course of
  // 100, variation 10 and heading 30, the turn is 60 and the halfway heading 60, laid off as 70
  // true. At 240 kt the start lies about 1.67 nm ahead.
  const int turn = Truncate(Wrap180(TrueCourse(flight.plane_pos, segment.to) - flight.mgvar - flight.plane_hdg));
  if (std::abs(turn) <= kLargestTurnWithoutIntercept) return;
  const double heading = flight.plane_hdg + turn / 2.0;
  const double distance =
      flight.ground_speed < kSlowInterceptKt ? kSlowInterceptNm : flight.ground_speed / 3600 * kInterceptSeconds;
  segment.from = PointFromCourseDistance(flight.plane_pos, Wrap360(heading + flight.mgvar), distance);
}

void StartActiveSegment() {
  LnavSegment& segment = lnav.segment;
  segment.to_id = ActiveLeg(route.stpos).id;
  segment.to = lnav.active_wpt = ActiveLeg(route.stpos).pos;
  segment.from_moved = false;
  // A direct-to in the modification brings its own start. One already being flown keeps its start,
  // as neither branch touches it; any other segment starts at the waypoint before.
  if (route.modified_lnav_segment.from_id == kViaDirect) {
    segment.from_id = kViaDirect;
    segment.from = route.modified_lnav_segment.from;
    if (route.dir_intercept && !route.route_built) LeaveRoomForTurn(segment);
  } else if (segment.from_id != kViaDirect) {
    segment.from_id = WaypointBefore(route.stpos).id;
    segment.from = WaypointBefore(route.stpos).pos;
  }

  const DistanceCourse way = GreatCircleDistanceCourse(segment.from, segment.to);
  lnav.active_leg_course = Wrap360(way.course - flight.mgvar);
  lnav.active_leg_length = way.distance;
  lnav.dist_to_active_wpt = kLegLookedAtAfreshNm;
  // Cleared only after the test above has read it, since a freshly built route gets no room for a
  // turn.
  if (std::exchange(route.route_built, false)) route.route_built_ack = true;
  route.dir_intercept = false;
}

void TakeOverDestination(const std::string& icao) {
  if (!HasActiveRoute()) {
    LoadDestinationRunwayData(RunwayDataUse::Destination, icao);
    ClearFixInfoEntries(0);
  }
  if (!route.modified_destination.empty()) {
    route.route_destination = std::exchange(route.modified_destination, {});
    if (IsRouteModified()) LoadDestinationRunwayData(RunwayDataUse::ChangedDestination, icao);
  }
  // Compared after the modified destination is taken over, so a change already made that way does
  // not reload the airport or clear the arrival selection.
  if (icao == route.route_destination) return;
  route.route_destination = icao;
  LoadArrivalAirportFmc(icao);
  ClearArrivalSelection();
}

void TakeOverOrigin(const std::string& icao) {
  if (!HasActiveRoute()) {
    LoadDestinationRunwayData(RunwayDataUse::Origin, icao);
    runway_data.origin_rwy_ready = true;
    if (flight.ground_speed < kStandingStillKt) {
      flight_log.fplog_mode = LogPhase::Restart;
      flight_log.fltsecs = SimSeconds{};
      WriteFlightLog();
    }
  }
  if (!route.modified_origin.empty()) {
    route.route_origin = std::exchange(route.modified_origin, {});
    if (route.fms_fpln_active == RouteState::Active) LoadDestinationRunwayData(RunwayDataUse::Origin, icao);
  }
  // As for the destination, only an origin that still differs reloads the airport. The departure
  // selection and all holds then go too.
  if (icao == route.route_origin) return;
  route.route_origin = icao;
  LoadDepartureAirportFmc(icao);
  ClearDepartureSelection();
  if (!module_state.keep_route_speeds) RestoreConfiguredSpeeds();
  DeleteAllHolds();
}

void ActivateModifiedRoute() {
  // Asked before the take-over, because the VNAV step at the end needs to know how the route stood
  // before it.
  const bool was_modified = IsRouteModified();
  TakeOverLegs();
  TakeOverApproach();
  ChooseActiveLeg();
  StartActiveSegment();
  // A copy of the leg, so the identifier passed by reference stays valid whatever happens to the
  // legs meanwhile.
  if (const RouteLeg last = ActiveLeg(FpCnt()); last.IsAirport()) TakeOverDestination(last.id);
  if (const RouteLeg first = ActiveLeg(0); first.IsAirport()) TakeOverOrigin(first.id);
  // Set only after both airports are taken over, since TakeOverOrigin still tests the earlier
  // state.
  route.fms_fpln_active = RouteState::Active;

  // Must precede the profile, which is planned only from kLowestCruiseAltFt up. An entry of 0
  // keeps the present altitude.
  if (const int altitude = std::exchange(pending_entries.plan_cruise_alt, 0); altitude > 0) perf.cruise_alt = altitude;
  if (perf.cruise_alt >= kLowestCruiseAltFt) PlanVerticalProfile();
  CopyActiveLegsToModified();
  // Drops the speed target held for the old route and flags the change, but only if VNAV is
  // engaged and there was a modification.
  if (vnav.vnav_engaged && was_modified) {
    vnav.vnav_speed_target_set = false;
    vnav.route_change_seen = true;
    vnav.vnav_target_speed = kUnset;
  }
}

void RecordExecutedSelection() {
  PairExecutedChoices(selection, executed_selection, [](const auto& choice, auto& kept) { kept = choice; });
  // This row is kept in `arrivals`, outside the paired selections, so it is copied separately.
  executed_selection.act_arr_page_sel = arrivals.sel_approach_trans_row;
}

// The VSD's profile of the route before goes at once, since its leg numbers no longer fit; the displays sample the
// new route's from its stretches as they stand now.
void RequestRouteTerrain() {
  vsd_route_terrain.clear();
  vsd_route_terrain_request = WalkRoute(route.active_route_legs, ActiveLeg(0).pos, 1, FpCnt());
}

void RefreshWhatFollowsTheRoute() {
  const bool flight_ahead = route.fms_fpln_active == RouteState::Active && route.stpos != kNoLeg;
  // Moves on only from 0, the value to which StartNewFlight resets it on the ground, so later
  // route changes do not restart it.
  if (flight_ahead && callouts.annuncement_mode == 0 && IsOnGround()) callouts.annuncement_mode = 1;
  RequestRouteTerrain();
  // The ILS is tuned afresh only for a changed approach, whereas the receivers are asked to retune
  // after each route change.
  if (std::exchange(arrivals.approach_changed, false)) ils_tuning.ils_autotune_done = false;
  receivers.autotune_request = true;
  progress.step_climb_passed = false;
  if (!vnav.toc) vnav.next_clb_constraint_alt = FindNextConstraintBeforeToc();
  ComputeStepClimbPoint();
}

}  // namespace

void ProcessRouteChange() {
  vnav.cross_at_elev = 0;
  // A zero position becomes the last modified leg; otherwise the modified one is taken, capped at
  // the leg count, so 15 on a route of 12 becomes 12.
  route.bod_pos = route.bod_pos == 0 ? ModifiedLegCount() : std::min(route.modified_bod_pos, ModifiedLegCount());
  route_pages.legs_page_mode = LegsPageMode::Normal;
  route_pages.intc_crs_pending = false;
  if (std::exchange(pending_entries.pending_hold_exit, false)) holding.hold_exit_state = HoldExit::ExitNow;

  ResolveSelectedRunways();
  ApplyPendingPerformance();
  // Must come before the activation: it zeroes the cruise altitude of the old flight, which the
  // plan's own altitude then replaces, and sets the first leg, which a pending one may override.
  if (std::exchange(loaded_plan.plan_loaded, false)) StartNewFlight();
  DeriveSpeedSchedule();
  if (ModifiedLegCount() >= 1) ActivateModifiedRoute();
  // Cleared only now because ChooseActiveLeg reads it during the activation; left set, it would
  // impose the same leg on the next change.
  route.panel_state_stpos = 0;
  RecordExecutedSelection();
  RefreshWhatFollowsTheRoute();
}

}  // namespace k40::deck
