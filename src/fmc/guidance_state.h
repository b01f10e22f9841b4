#pragma once

#include <optional>
#include <string>

#include "support/clocks.h"
#include "support/lat_lon.h"
#include "support/side.h"

namespace k40::deck {

// The two ends of the leg being flown.
struct LnavSegment {
  std::string from_id;      // FrId; "DIRECT" after a direct-to
  LatLon from;              // fr_lat, fr_lon
  std::string to_id;        // ToId
  LatLon to;                // to_lat, to_lon
  bool from_moved = false;  // the From point lies on the turn geometry and is not the previous waypoint

  bool operator==(const LnavSegment&) const = default;
};

// What the position report tells of the waypoint passed last.
struct PassedWaypoint {
  std::string ident;         // empty until one is passed
  double passage_alt = 0;    // ft
  std::string passage_time;  // "1234Z"
  double passage_fuel = 0;   // in the configured weight unit
};

inline constexpr double kNoCrossTrack = -99;

// The end of the turn that the navigation display shows at the active waypoint, onto the leg after it: where that leg
// starts once the waypoint is passed. None where the map shows no turn there.
struct TurnEndAhead {
  LatLon waypoint;  // the active waypoint
  LatLon next;      // and the one after it, between which the turn was drawn
  std::optional<LatLon> end;
};

// Lateral guidance. Courses and headings are magnetic degrees, distances NM.
struct Lnav {
  bool lnav_engaged = false;  // engaged or armed
  LnavSegment segment;        // lnav_segments: the active leg
  LatLon active_wpt;          // active_wpt_lat, active_wpt_lon
  LatLon prev_wpt;            // prev_wpt_lat, prev_wpt_lon: the waypoint passed last, or the top of descent
  double prev_wpt_alt = 0;    // ft
  PassedWaypoint passed_waypoint;

  double dist_to_active_wpt = 0;     // -1 has the waypoint sequenced, kLegLookedAtAfreshNm measured afresh
  double bearing_to_active_wpt = 0;  // from the aircraft, 0.5 to 360.5
  double active_leg_course = 0;      // from the From point, 0.5 to 360.5
  double active_leg_length = 0;
  bool sequence_request = false;  // the crew asks for the next waypoint now

  double wpt_change_dist = 0;  // the waypoint is sequenced this far before it
  double turn_radius = 0;
  double next_wpt_angle = 0;  // course change at the waypoint; -1 while far from it, -2 for a fly-over
  int next_wpt_angle_int = 0;

  TurnEndAhead turn_end_ahead;  // kept by the map on every pass

  double fms_heading = 0;  // the commanded heading
  LatLon lnav_aim;         // lnav_aim_lat, lnav_aim_lon
  double lnav_tracking_dist = 0;

  double cross_track_error = 0;         // at most 125; kNoCrossTrack without an active leg
  Side cross_track_side = Side::Right;  // the side of the track the aircraft is on
  double xtk_display_error = 0;         // the cross-track values held for a second
  Side xtk_display_side = Side::Right;

  // Joining the route along a track; only a panel state starts this.
  bool lnav_init_mode = false;
  LatLon lnav_init;  // lnav_init_lat, lnav_init_lon: where the join track starts
  double lnav_join_trk = 0;
  LatLon lnav_join_trk_pos;  // lnav_join_trk_lat, lnav_join_trk_lon: where it meets the route
};
inline Lnav lnav;

// A waypoint that a long frame passed at real time's guidance step within it, and not at its end: how far before the
// end, as a share of the frame, and the heading that the leg before it had, worked out before the passage.
struct FramesPassage {
  std::optional<double> share_to_end;
  double heading_before = 0;
};
inline FramesPassage frames_passage;

enum class HoldExit { None = 0, ExitNow = 3, Deleted = 4 };

// Guidance around the first hold of the route.
struct HoldGuidance {
  bool hold_entered = false;  // there is a hold to fly: set from its creation on
  int hold_leg = 0;           // the side being flown, 1..4; 0 before the entry
  int hold_prev_leg = 0;
  HoldExit hold_exit_state = HoldExit::None;
  int hold_speed = 210;             // kt
  double hold_heading_cmd = 0;      // magnetic
  double hold_heading_display = 0;  // magnetic; follows the command in whole degrees
  double hold_entry_alt = 0;        // ft, to the nearest hundred: where the pattern was entered, or the climb in it
  // The side and the aircraft's place as the frame began, for a moment within the frame.
  int frame_start_leg = 0;
  int frame_start_prev_leg = 0;
  LatLon frame_start_pos;

  bool InPattern() const { return hold_entered && hold_leg > 0; }
};
inline HoldGuidance holding;

inline constexpr double kNoSpeedTarget = -999;
inline constexpr double kNeverReachedNm = 999;       // descent_distance_needed while not descending
inline constexpr double kLegLookedAtAfreshNm = 999;  // dist_to_active_wpt until the guidance next measures the leg

enum class VnavSpeedMode { Knots = 1, Mach = 2 };

// The rule that chose the speed target; the diagnostic display shows the number.
enum class VnavSpeedRule {
  None = 0,
  TopOfDescent = 1,
  DescentTransitionAhead = 2,
  DescentRestrictionAhead = 3,
  RestrictionEndedAtConstraint = 4,
  RestrictionEnded = 5,
  DescentTransitionAtCrossing = 6,
  DescentConstraint = 7,
  DescentTransition = 8,
  DescentMach = 9,
  DescentSpeed = 10,
  ClimbRestrictionOverConstraint = 11,
  ClimbConstraint = 12,
  ClimbRestrictionOverNextConstraint = 13,
  ClimbNextConstraint = 14,
  ClimbRestriction = 15,
  ClimbTransition = 16,
  ClimbMach = 17,
  ClimbSpeed = 18,
  CruiseConstraint = 19,
  CruiseDescending = 20,
  CruiseMach = 21,
  CruiseSpeed = 22,
};

// Vertical guidance. Altitudes are feet, distances NM.
struct Vnav {
  bool vnav_engaged = false;
  bool toc = false;              // the top of climb is passed
  bool tod = false;              // the top of descent is passed
  bool init_tod = false;         // ... and the cruise altitude was still the initial one
  bool tod_passed_hint = false;  // the aircraft has turned back at a waypoint in cruise
  int tod_stpos = 0;             // the active leg when the descent began
  SimSeconds tod_passed_at;      // of the host's simulation time: where, within its frame, the top was reached

  // The crossing point: where the present climb or descent segment ends, at the route's bod_pos.
  int prev_bod_pos = 0;
  LatLon cross_at;  // cross_at_lat, cross_at_lon
  double cross_at_elev = 0;
  double cross_at_nm = 0;
  int last_tod_pos = 0;  // the leg and the altitude at which the present descent segment began
  double last_tod_elev = 0;
  double dist_from_tod_to_bod = 0;  // length of that segment; 99 in cruise
  double dist_from_bod = 0;         // what is still to go of it
  double desc_grad_alt = 0;         // the path's altitude at the aircraft
  double vnav_required_vs = 0;      // ft/min to make the crossing, down positive
  double descent_distance_needed = 0;
  double next_clb_constraint_alt = 0;  // 0 without one
  double next_des_constraint_alt = 0;

  VnavSpeedMode vnav_spd_mode = VnavSpeedMode::Knots;
  double vnav_target_speed = kNoSpeedTarget;  // kt
  double vnav_target_mach = kNoSpeedTarget;
  VnavSpeedRule vnav_lset_code = VnavSpeedRule::None;
  bool vnav_speed_restricted = false;  // the climb target is a speed restriction
  bool vnav_speed_target_set = false;  // clear it to have the target chosen afresh
  bool route_change_seen = false;      // a modification was executed with VNAV engaged
  bool des_speed_rest_applied = false;
  bool des_speed_constraint_seen = false;

  bool drag_required_shown = false;
  SimSeconds drag_required_time;  // of the host's simulation time, at the last post or removal
};
inline Vnav vnav;

// Where the aircraft stands on the route. Distances are NM along the legs.
struct RouteProgress {
  double dist_to_toc = 0;
  double dist_to_tod = 0;
  double dist_to_step = 0;
  double dist_to_dest = 0;
  double course_to_dest = 0;  // direct, magnetic
  double tod_to_dest_dist = 0;
  double tod_to_dest_course = 0;  // direct, magnetic
  int next_speed_leg = 0;         // the next leg with a speed constraint, 0 without one
  double next_speed_leg_dist = 0;
  bool step_climb_passed = false;

  // The pause and rate options act once a flight.
  bool tod_pause_done = false;
  bool tod_rate_done = false;
  bool dest_pause_done = false;
};
inline RouteProgress progress;

struct IlsTuning {
  bool ils_autotune_done = false;  // tried once for this route
  int ilsfreq = 0;                 // 10930 is 109.30 MHz
  int ils_course = 0;              // degrees
  bool ils_tune_pending = false;   // until the receiver is seen on the frequency
  int ils_tune_retries = 0;
};
inline IlsTuning ils_tuning;

// Stored in panel states.
enum class LogPhase {
  Restart = -1,
  InitLoad = 0,
  PushBack = 1,
  Taxi = 2,
  Takeoff = 3,
  Climb = 4,
  Cruise = 5,
  Descent = 6,
  Approach = 7,
  Landing = 8,
  ArrivalTaxi = 9,
  Stopped = 10,
  EndFlight = 11,
  NoLog = 999,
};

inline constexpr double kTimeNotRecorded = -99;
inline constexpr SimSeconds kFlightTimeNotRecorded{kTimeNotRecorded};

struct FlightLog {
  LogPhase fplog_mode = LogPhase::NoLog;
  SimSeconds fltsecs = kFlightTimeNotRecorded;  // flight time
  double log_start_fuel = 0;                    // lb
  double pushback_fuel = 0;                     // lb
  double pushback_hour = kTimeNotRecorded;
  double pushback_minute = kTimeNotRecorded;
  double takeoff_hour = kTimeNotRecorded;
  double takeoff_minute = kTimeNotRecorded;
};
inline FlightLog flight_log;

}  // namespace k40::deck
