// Forgetting one flight before the next.

#include "cdu/navigation_state.h"
#include "cdu/performance_state.h"
#include "cdu/route_pages_state.h"
#include "cdu/state.h"
#include "common/atmosphere.h"
#include "common/config.h"
#include "controls/state.h"
#include "efb/state.h"
#include "fmc/state.h"
#include "route/holds.h"
#include "route/modification.h"
#include "route/pending_performance.h"
#include "route/procedures/selection.h"
#include "route/state.h"

namespace k40::deck {
namespace {

// Does not touch the modified legs; a caller that wants them gone clears them separately, as
// StartRouteToSameAirport does.
void ResetRoute() {
  DeleteAllHolds();
  route.fms_fpln_active = RouteState::None;
  // One blank leg instead of an empty list, because leg 0 must exist at all times.
  route.active_route_legs = RouteLegs(1);
  route.stpos = kNoLeg;
  route.pending_stpos = 0;
  route.legs_edit_stpos = 0;
  route.route_origin = kNotSelected;
  route.route_destination = kNotSelected;
  route.modified_destination.clear();
  route.co_route = kNoCoRoute;
  route.dir_intercept = false;
  route.route_built = false;
  route.modified_lnav_segment = {};
  loaded_plan.clear_holds_on_exec = false;
  active_approach = {};

  ClearDepartureSelection();
  ClearArrivalSelection();
  executed_selection = {};
  departures = {};
  arrivals = {};
}

void ResetSpeeds() {
  perf.v1 = takeoff_ref.v1_entry = config.V1;
  perf.vr = takeoff_ref.vr_entry = config.VR;
  perf.v2 = takeoff_ref.v2_entry = config.V2;
  perf.vref = config.VREF;

  // Has to precede the Mach lines, which convert the IAS values as they stand after this call.
  RestoreConfiguredSpeeds();
  speeds.climb_mach = MachFromIas(speeds.climb_ias, kAssumedCruiseAltFt);
  speeds.cruise_mach = MachFromIas(speeds.cruise_ias, kAssumedCruiseAltFt);
  speeds.descent_mach = MachFromIas(speeds.descent_ias, kAssumedCruiseAltFt);
  ForgetEnteredSpeeds();
}

void ResetPerformance() {
  // A fresh object supplies the starting values, so they are not repeated here. Copying single
  // fields keeps the rest of the predictions, which assigning the whole object would lose.
  const Predictions start;
  predictions.climb_fuel_flow = start.climb_fuel_flow;
  predictions.cruise_fuel_flow = start.cruise_fuel_flow;
  predictions.descent_fuel_flow = start.descent_fuel_flow;
  predictions.default_climb_rate = start.default_climb_rate;
  // A caller that wants a cruise altitude for the new flight must set it after the reset, as
  // BuildRepositionRoute does.
  perf.cruise_alt = 0;
  perf.init_cruise_alt = 0;
  perf_init.entered_zfw = 0;
  perf_init.fuel_weight_offset = 0;
  efb_dispatch.get_pax_flag = LoadAgentState::Idle;
  for (Side side : kSides) cdus[side].fms_vnav_page = kVnavClimbPage;
}

void ResetGuidance() {
  RestartVerticalProfile();
  vnav.cross_at_elev = 0;
  vnav.last_tod_pos = 0;
  // Only the names of the segment's ends are cleared; its other fields keep their values.
  lnav.segment.from_id.clear();
  lnav.segment.to_id.clear();
  ils_tuning.ils_autotune_done = false;
  autoflight.zx_fmc_ian_appr = false;
  VorTuneMode& tune_mode = vor_tuning[Side::Left].tune_mode;
  // Only tuning left over from a procedure goes back to Auto. Another mode on the left side
  // survives the reset, and the right side is not touched.
  if (tune_mode == VorTuneMode::Procedure) tune_mode = VorTuneMode::Auto;
}

void ResetLogAndAnnouncements() {
  flight_log.fplog_mode = LogPhase::NoLog;
  flight_log.pushback_fuel = 0;
  // A marker is used because 0 would be a real time, midnight.
  flight_log.pushback_hour = flight_log.pushback_minute = kTimeNotRecorded;
  flight_log.takeoff_hour = flight_log.takeoff_minute = kTimeNotRecorded;
  sounds.welcome_brief_played = false;
  sounds.pilot_brief_played = false;
  callouts.annuncement_mode = 0;
  runways_in_use = {};
}

void ClearFix(FixInfoEntry& entry) {
  entry.ident.clear();
  entry.pos = {};
  entry.lines = {};
}

}  // namespace

// The fix info entries are not part of this; ClearFixInfoEntries handles them on its own.
void ResetRouteAndPerformance() {
  ResetRoute();
  ResetSpeeds();
  ResetPerformance();
  ResetGuidance();
  ResetLogAndAnnouncements();
}

// A number below 1 clears the first two entries, 1 or higher just that entry. A number beyond the
// list does nothing: Numbered returns null.
void ClearFixInfoEntries(int number) {
  if (number < 1) {
    ClearFix(fix_info_entries[0]);
    ClearFix(fix_info_entries[1]);
  } else if (FixInfoEntry* entry = Numbered(fix_info_entries, number)) {
    ClearFix(*entry);
  }
}

}  // namespace k40::deck
