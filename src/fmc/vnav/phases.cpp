#include "fmc/vnav/phases.h"

#include <cmath>
#include <limits>
#include <utility>

#include "cdu/state.h"
#include "common/config.h"
#include "common/cycle.h"
#include "common/messages.h"
#include "common/sim_readers.h"
#include "controls/state/flight_phase.h"
#include "fmc/headings.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/predictions/route_predictions.h"
#include "fmc/predictions/top_points.h"
#include "fmc/state.h"
#include "fmc/vnav/altitude_intervention.h"
#include "fmc/vnav/crossing_point.h"
#include "fmc/vnav/speed_target.h"
#include "navdata/geodesy.h"
#include "route/state.h"
#include "route/walk.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr double kLevelOffFt = 50;
constexpr double kTodReachedNm = 1.5;
constexpr double kTodCutOffNm = 10;  // counts as reached when a waypoint was cut off this near it
constexpr int kOnLegDeg = 5;
constexpr int kTowardsDestinationDeg = 20;
constexpr double kResetMcpAltNm = 4.5;
constexpr double kAtCruiseAltFt = 100;
constexpr double kFlyingAboveKt = 100;
constexpr double kHeldNearCruiseAltFt = 150;
constexpr double kLevelFpm = 100;

void ShowVnavPage(int page) {
  for (const Side side : kSides) cdus[side].fms_vnav_page = page;
}

void MarkTopOfClimbPassed() {
  vnav.toc = true;
  progress.tod_rate_done = false;
  progress.tod_pause_done = false;
}

void PassTopOfClimb() {
  MarkTopOfClimbPassed();
  ShowVnavPage(kVnavCruisePage);
  vnav.vnav_speed_target_set = false;
  if (vnav.vnav_engaged && HasActiveRoute()) {
    vnav.vnav_speed_restricted = false;
    UpdateVnavSpeedTarget();
  }
  vnav.des_speed_rest_applied = false;
}

bool IsTodBehindOnActiveLeg() {
  const auto previous = PreviousWaypoint(route.active_route_legs, route.stpos);
  if (!previous) return false;
  const LatLon start = ActiveLeg(*previous).pos;
  const LatLon waypoint = ActiveWaypoint().pos;
  const DistanceCourse leg = GreatCircleDistanceCourse(start, waypoint);
  const DistanceCourse to_tod = GreatCircleDistanceCourse(start, predictions.tod_pos);
  return to_tod.distance < leg.distance && AngleDifference(to_tod.course, leg.course) < kOnLegDeg &&
         DistanceNm(flight.plane_pos, waypoint) < DistanceNm(predictions.tod_pos, waypoint);
}

// The distance to the top of descent as the guidance's last run found it, and when.
struct TodDistance {
  double nm = -1;
  SimSeconds at;
};
TodDistance tod_distance_before;
[[maybe_unused]] const bool tod_distance_kept = start_values.Keep(tod_distance_before);

// Where the aircraft came within `reach` of the top of descent, on a frame that covers more of the flight than a tick:
// the frame stands for the whole of it, and the top lies back along the way flown since the guidance's run before, by
// the distance closed. On a host that keeps up at real time the guidance runs a few ticks apart and the run is the
// moment, and nothing waits for it.
SimSeconds MomentWithinReach(double nm, double reach) {
  const SimSeconds now = ReadSimTime();
  const TodDistance before = tod_distance_before;
  const bool run_before_in_reach = now - before.at <= sim_clock.frame.Simulated() + kGuidanceLongestGap;
  if (!run_before_in_reach || before.nm <= reach || nm >= before.nm) return now;
  const double share_after = (before.nm - reach) / (before.nm - nm);
  return before.at + (now - before.at) * share_after;
}

bool HasReachedTod() {
  const double reach = std::exchange(vnav.tod_passed_hint, false) ? kTodCutOffNm : kTodReachedNm;
  const double nm = DistanceNm(flight.plane_pos, predictions.tod_pos);
  if (sim_clock.frame.CoversMoreThanATick()) {
    vnav.tod_passed_at = nm <= reach ? MomentWithinReach(nm, reach) : ReadSimTime();
    tod_distance_before = {nm, ReadSimTime()};
  }
  return nm <= reach || IsTodBehindOnActiveLeg();
}

// Off the route, or on a short cut, the aircraft can come nearer to the destination than the top of descent is.
bool HasBypassedTod() {
  return progress.tod_to_dest_dist > progress.dist_to_dest &&
         AngleDifference(progress.course_to_dest, progress.tod_to_dest_course) < kTowardsDestinationDeg;
}

void PassTopOfDescent() {
  vnav.tod = true;
  if (perf.init_cruise_alt == perf.cruise_alt) vnav.init_tod = true;
  ShowVnavPage(kVnavDescentPage);
  vnav.vnav_speed_target_set = false;
  UpdateVnavSpeedTarget();
  if (!vnav.toc) MarkTopOfClimbPassed();
  StartFirstDescentSegment();

  if (!vnav.vnav_engaged) return;
  if (IsNearActiveWaypoint()) {
    vnav.vnav_speed_target_set = false;
  } else if (!host_ap.ap_mach_hold) {
    SetSpeedTarget(speeds.descent_ias, VnavSpeedRule::TopOfDescent);
  }
}

void WatchTopOfDescent() {
  if (HasReachedTod()) {
    lnav.prev_wpt = predictions.tod_pos;
    lnav.prev_wpt_alt = perf.cruise_alt;
    PassTopOfDescent();
  } else if (HasBypassedTod()) {
    if (sim_clock.frame.CoversMoreThanATick()) vnav.tod_passed_at = ReadSimTime();
    PassTopOfDescent();
  }
}

void RemindToResetMcpAltitude() {
  const double level = perf.cruise_alt - kAtCruiseAltFt;
  if (config.FmcShowResetMCPMsg && vnav.vnav_engaged && flight.plane_alt >= level && host_ap.apalt >= level &&
      progress.dist_to_tod <= kResetMcpAltNm) {
    PostFmcAlert(kBothCdus, Message::ResetMcpAlt);
  }
}

bool IsBelowCruiseLevel() { return perf.cruise_alt - flight.plane_alt >= kLevelOffFt; }

// An altitude hold may settle a little off the level, as on a host that runs slowly; held there, the aircraft cruises
// all the same, and the top of climb would otherwise stay beside it for the whole cruise.
bool IsHeldLevelAtCruiseAltitude() {
  return std::abs(perf.cruise_alt - flight.plane_alt) < kHeldNearCruiseAltFt && std::abs(flight.vert_spd) < kLevelFpm;
}

bool HasReachedCruiseAltitude() { return !IsBelowCruiseLevel() || IsHeldLevelAtCruiseAltitude(); }

}  // namespace

// No farther than the last pass left it: the climb model steps through its bands of altitude and weight, and a
// constraint may hold the climb at one moment and not the next, so that a fresh placement alone would jump back and
// forth by a mile or more from one pass to the next.
void KeepTopOfClimbAhead() {
  if (vnav.toc || perf.cruise_alt <= 0 || !HasActiveRoute() || flight.ground_speed <= kFlyingAboveKt) return;
  if (!IsBelowCruiseLevel()) return;
  const double last_nm = progress.dist_to_toc;  // as the last pass, or the route's last change, left it
  PlaceTopOfClimbFromAircraft(last_nm > 0 ? last_nm : std::numeric_limits<double>::infinity());
}

void UpdateFlightPhase() {
  if (predictions.tod_pos != LatLon{}) progress.tod_to_dest_dist = ComputeTodToDestination();
  if (perf.cruise_alt > 0) {
    if (!vnav.toc && HasReachedCruiseAltitude()) PassTopOfClimb();
    if (!vnav.tod) WatchTopOfDescent();
  }
  if (vnav.toc) RemindToResetMcpAltitude();
}

void NoteStepPointPassed() {
  progress.step_climb_passed = true;
  phase_flags.step_climb_ref_alt = perf.cruise_alt;
  if (!phase_flags.step_climb_timer) phase_flags.step_climb_timer.emplace();
}

void ClimbToStepAltitudeIfAutomatic() {
  if (config.autostepclimb && perf.fms_step_to_alt > perf.cruise_alt) ApplyAutoStepClimb();
}

}  // namespace k40::deck
