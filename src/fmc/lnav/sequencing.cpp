#include "fmc/lnav/sequencing.h"

#include "common/config.h"
#include "controls/state/radios.h"
#include "datalink/state.h"
#include "fmc/distances.h"
#include "fmc/fuel.h"
#include "fmc/headings.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/lnav/turns.h"
#include "fmc/logs/flight_log.h"
#include "fmc/state.h"
#include "fmc/vnav/constraints.h"
#include "fmc/vnav/phases.h"
#include "fmc/vnav/speed_target.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr double kLnavFloorFt = 400;
constexpr double kPassageMinSpeedKt = 100;
constexpr double kPassageTimeMinSpeedKt = 65;
constexpr double kTurnBackRangeNm = 10;

void MarkWaypointReached() { lnav.dist_to_active_wpt = -1; }

bool IsHoldFixActive() { return !route.hold_list.empty() && route.hold_list.front().active_leg == route.stpos; }

// The aircraft would have to turn back to reach the waypoint.
bool HasOvershot() {
  return lnav.lnav_engaged && host_ap.ap_hdg_hold && lnav.dist_to_active_wpt < kTurnBackRangeNm &&
         route.stpos < FpCnt() - 1 && !IsHoldFixActive() &&
         AngleDifference(lnav.bearing_to_active_wpt, lnav.active_leg_course) > 90;
}

// A vectors leg ends only when the crew says so.
bool IsHeadingAlongLeg() {
  if (lnav.sequence_request || lnav.dist_to_active_wpt == 0) return true;
  return !IsFlyingVectors() && AngleDifference(flight.plane_hdg, lnav.active_leg_course) <= 90;
}

bool IsKeptInHold() { return holding.InPattern() && holding.hold_exit_state == HoldExit::None; }

void RecordPassage(const RouteLeg& passed) {
  if (flight_log.fplog_mode < LogPhase::EndFlight) WriteFlightLog(LogEvent::WaypointPassed);
  lnav.passed_waypoint = {
      .ident = passed.id,
      .passage_alt = flight.plane_alt,
      .passage_time = Format("%02.0f%02.0fZ", sim_clock.zulu_hour, sim_clock.zulu_minute),
      .passage_fuel = FmcFuelWeight() / (UsesKilograms() ? kPoundsPerKilogram : 1),
  };
  lnav.prev_wpt = passed.pos;
  lnav.prev_wpt_alt = passed.alt;

  CrewReminder& reminder = reminders.crew_reminders[kWaypointReminderSlot];
  if (reminder.armed && reminder.waypoint == passed.id) reminder.waypoint_reached = true;
}

void SpendConstraint(RouteLeg& passed) {
  if (passed.restr_code == Restriction::None) return;
  passed.restr_code = Restriction::None;
  passed.restr_type = AltitudeRule::At;
}

// Real time measures the new leg from the waypoint at the step that passes it, and from the end of the turn that the
// map shows there from its next step on, after the map's next pass and a few ticks before the heading goes out. A frame
// that covers more than a tick steps the guidance once, and its heading stands for real time's after those steps: it
// starts the leg where the turn that the map showed before the passage ends.
void StartFromTheTurnsEnd(const RouteLeg& passed, const RouteLeg& next) {
  const TurnEndAhead& ahead = lnav.turn_end_ahead;
  if (!sim_clock.frame.CoversMoreThanATick() || !ahead.end) return;
  if (ahead.waypoint != passed.pos || ahead.next != next.pos) return;
  lnav.segment.from = *ahead.end;
  lnav.segment.from_moved = true;
}

void StartLeg(int index, const RouteLeg& passed) {
  route.stpos = index;
  if (route.fms_fpln_active == RouteState::Active) route.modified_stpos = index;
  const RouteLeg& waypoint = ActiveLeg(index);
  lnav.segment = {.from_id = passed.id, .from = passed.pos, .to_id = waypoint.id, .to = waypoint.pos};
  StartFromTheTurnsEnd(passed, waypoint);
  if (route.pending_stpos == 0) route.modified_lnav_segment = lnav.segment;
  lnav.active_wpt = waypoint.pos;
  lnav.lnav_init_mode = false;
  receivers.autotune_request = true;
  MeasureActiveLeg();

  if (!vnav.toc) {
    vnav.next_clb_constraint_alt = FindNextConstraintBeforeToc();
  } else if (vnav.tod) {
    vnav.next_des_constraint_alt = NextConstraintAltitude();
  }
}

}  // namespace

bool IsAboveLnavFloor() { return flight.radio_altitude > kLnavFloorFt; }

void WatchActiveWaypoint() {
  if (HasOvershot()) {
    MarkWaypointReached();
    vnav.vnav_speed_target_set = false;
    if (vnav.toc && !vnav.tod) vnav.tod_passed_hint = true;
  }
  if (IsAboveLnavFloor() && HasActiveRoute() && flight.ground_speed > kPassageMinSpeedKt) {
    // A route built for a reposition starts at its first waypoint.
    const bool placed_on_waypoint = route.route_built_ack && route.stpos == 1;
    if (placed_on_waypoint || ActiveWaypointPassed()) MarkWaypointReached();
    route.route_built_ack = false;
  }
  AnticipateTurn();
  if (lnav.sequence_request) MarkWaypointReached();
}

bool IsAtActiveWaypoint() { return lnav.dist_to_active_wpt < lnav.wpt_change_dist; }

void NotePassageTime() {
  std::string& actual_time = route.active_route_legs[ActiveWaypointIndex()].actual_time;
  if (actual_time.empty() && flight.ground_speed > kPassageTimeMinSpeedKt) {
    actual_time = Format("%02.0f:%02.0f", sim_clock.zulu_hour, sim_clock.zulu_minute);
  }
}

void SequenceWaypointIfDue() {
  const bool may_pass = IsAboveLnavFloor() || ActiveWaypoint().IsMissedApproachPoint();
  if (may_pass && ActiveWaypointPassed()) MarkWaypointReached();
  if (IsAtActiveWaypoint() && (may_pass || lnav.sequence_request) && !IsKeptInHold() && IsHeadingAlongLeg()) {
    SequenceWaypoint();
  }
}

void SequenceWaypoint() {
  vnav.des_speed_constraint_seen = false;
  if (holding.hold_exit_state == HoldExit::Deleted) holding.hold_exit_state = HoldExit::None;

  const int passed_index = ActiveWaypointIndex();
  const auto next = NextWaypoint(route.active_route_legs, passed_index);
  if (!next) {
    lnav.lnav_engaged = false;
    return;
  }

  RouteLeg& passed = route.active_route_legs[passed_index];
  const bool step_here = passed.step_alt > perf.cruise_alt;
  RecordPassage(passed);
  SpendConstraint(passed);
  StartLeg(*next, passed);
  if (step_here) {
    if (vnav.toc) NoteStepPointPassed();
    ClimbToStepAltitudeIfAutomatic();
  }
  ComputeDistancesAlongRoute();
  vnav.vnav_speed_target_set = false;
  UpdateVnavSpeedTarget();
}

}  // namespace k40::deck
