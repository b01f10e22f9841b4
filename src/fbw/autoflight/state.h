// The autopilot, the flight director and the autothrottle's mode. Banks are positive to the left and pitch attitudes
// negative nose up, as the host gives them.
#pragma once

#include "fbw/schedule.h"
#include "interface/autoflight_modes.h"
#include "platform/variables.h"
#include "support/side.h"

namespace k40::fbw {

enum class ApDisconnectState { None = 0, Acknowledged = 1, Disconnected = 2 };

// What the panels write into at_mode_clicked.
enum class AtKey { Autothrottle = 1, Toga = 5, Disconnect = 10 };

struct Autoflight {
  bool ap_engaged = false;
  ApDisconnectState ap_disconnect_state = ApDisconnectState::None;
  PerSide<bool> at_arm;
  bool at_disc_int = false;
  AtMode at_mode_int = AtMode::Off;
  VertMode vert_mode = VertMode::None;
  VertMode vert_armed = VertMode::None;
  LatMode lat_mode = LatMode::None;
  LatMode lat_armed = LatMode::None;
  bool env_prot = false;
  double pitch_cmd = 0;    // degrees a second, nose up positive; flown only by an engaged autopilot
  double ap_roll_cmd = 0;  // aileron, axis units
  double v2_spd = 0;       // knots; 0 while there is none
  bool no_autoland_called = false;
  // The step whose frame moved pitch_cmd at once, as ticks_flown counts: to a speed that the crew newly selected, or to
  // VNAV's new speed that real time takes up some way into the time that the frame's work is held over.
  std::int64_t pitch_cmd_stepped_tick = kNeverFlown;
  double pitch_cmd_share_before_step = 0;  // of that held time, real time's before its take-up: 0 for the crew's speed
};
inline Autoflight autoflight;

// The selections of the mode control panel. Its speed, heading, altitude and vertical speed are kept by the host.
struct McpSelections {
  bool fpa_select = false;
  bool hdg_trk_select = false;  // true: track
  bool mach_select = false;
  bool mach_auto = false;  // the window went to Mach by itself, and so may go back by itself
  bool spd_intv = false;
  double fpa_tgt = 0;                  // degrees, climbing positive
  double bank_limit = 25;              // degrees
  int knob_count = 0;                  // clicks in this half second: the knobs accelerate
  RealStopwatch altsel_timer;          // since the altitude was changed, by the crew's hand; stops at 3 s
  bool altitude_event_is_own = false;  // until the next frame: a host that echoes it reports no push of the knob
  bool lift_disengage_bar = false;     // asked for from the keyboard
};
inline McpSelections mcp;

inline constexpr double kLeastSelectableMach = 0.4;

inline constexpr double kNoGuidance = 999;    // lnav_hdg and vnav_fpa
inline constexpr double kNoVnavSpeed = -999;  // vnav_spd

// The flight management's outputs, as last copied from their named variables.
struct Guidance {
  double lnav_hdg_kept = 0;  // degrees
  // When the frame's copy took a new heading up at a moment some way into the time over which the frame's work is
  // held: the heading before it, and the runs of real time from the frame's end to that moment (0 when none).
  double lnav_hdg_before = 0;
  double lnav_hdg_taken_after_runs = 0;
  double vnav_vert_dev_kept = 0;  // feet above the path
  double vnav_fpa_kept = 0;       // degrees, descending positive
  double vnav_spd_kept = 0;       // knots, or a Mach number below 1
  // When VNAV PTH, or VNAV SPD in the climb, selected a new speed at real time's moment some way into the time over
  // which the frame's work is held: the speed selected before it, and the runs of real time from the frame's end to
  // that moment (0 when none).
  double vnav_spd_selected_before = 0;
  double vnav_spd_taken_after_runs = 0;
  bool vnav_spd_copied_anew = false;  // when time runs faster: a new speed came in this frame's copy
  double cross_at_elev_kept = 0;      // feet
  double accel_ht = 0;                // feet above the ground
};
inline Guidance guidance;

// An approach flown on the flight management's own deviations. The needles are in the receiver's units.
struct IntegratedApproach {
  bool fmc_ian_appr = false;
  double dest_rwy_fac = 0;  // final approach course
  double dest_rwy_trk = 0;  // bearing to the threshold
  double dest_rwy_nm = 0;
  double dest_elev = 0;          // feet
  double ian_course_offset = 0;  // course minus bearing; the localizer's capture test keeps its own here too
  double ian_fac_needle = 0;     // course to the right positive
  double ian_gp_needle = 0;      // above the path positive
};
inline IntegratedApproach ian;

struct FlightDirector {
  double fd_bank_cmd = 0;
  double fd_pitch_tgt = -10;
  double fd_bank_published = 0;
  double fd_pitch_filtered = 0;  // as published
  // Runs of this frame, counted at real time, before the pitch bar's command began: it moves over the rest alone.
  double fd_pitch_still_runs = 0;
  // Runs of this frame, counted at real time, over which the pitch bar goes on towards the pitch it followed in the
  // frame before, that of a mode that another took over from within the frame; it follows the new one's over the rest.
  double fd_pitch_runs_before_mode = 0;
  double fd_pitch_followed = 0;  // the pitch the bar last moved towards, degrees
};
inline FlightDirector director;

// The memory of the lateral laws; cleared by a reset.
struct LateralLaws {
  double hdg_hold_tgt = 0;
  double bank_cmd = 0;
  double prev_heading = 0;
  // The step at which a direction law last read the heading, as ticks_flown counts.
  std::int64_t prev_heading_tick = kNeverFlown;
  // The heading's rate as the last read measured it, in degrees an eighteenth of a simulated second over eighteenths.
  RateOverRuns heading_rate;
  std::int64_t roll_servo_tick = kNeverFlown;  // the step at which the roll servo last ran, as ticks_flown counts
  double roll_servo_bank = 0;                  // the bank that it read then
  SlotRingMost frame_lengths;                  // eighteenths of a simulated second
  double loc_dev_integral = 0;
  double loc_dev_prev = 0;
  RateOverRuns loc_dev_rate;      // of the localizer's mean, as the last run measured it
  double loc_dev_runs_flown = 0;  // the runs flown since the law took over, counted at real time
};
inline LateralLaws lateral;

// Which of its laws an altitude flies on: toward the hold's reference, from far off; the capture's, within the band;
// or the hold's, within 70 ft.
enum class AltitudeLaw { Reference, Capture, Hold };

// The memory of the vertical laws; cleared by a reset. Feet, feet a minute and knots.
struct VerticalLaws {
  double vs_tgt = 0;
  double vs_integ = 0;
  double vs_err_prev = 0;
  double spd_integ = 0;  // one integral for speed on the elevator and the autothrottle's speed servo
  double alt_hold_ref = 0;
  double alt_integ = 0;
  double capture_start_vs = 0;
  double alt_capture_band = 0;
  double gs_dev_prev = 0;
  RateOverRuns gs_dev_rate;  // of the approach path's needle, as the law's last run measured it
  AltitudeLaw altitude_law = AltitudeLaw::Reference;  // the one that flew last
  bool path_descends = false;                         // whether VNAV PTH last flew its path down, and not the level
};
inline VerticalLaws vertical;

inline bool InVnav() { return autoflight.vert_mode == VertMode::VnavSpd || autoflight.vert_mode == VertMode::VnavPth; }
inline bool AutothrottleArmed() { return autoflight.at_arm.left || autoflight.at_arm.right; }
inline bool AutopilotFliesPitch() { return autoflight.ap_engaged && autoflight.vert_mode != VertMode::None; }
inline bool AutopilotFliesRoll() { return autoflight.ap_engaged && autoflight.lat_mode != LatMode::None; }

// The flight director is on or an autopilot is engaged.
bool AutoflightActive();

// Slow, with no more than takeoff flap: the flight director starts in TO/GA.
bool IsSetForTakeoff();

// Whether a button's variable was 1. It is put back to 0.
bool TakeMcpPress(const NamedVariable& name);

// Each of these changes the value and publishes its named variable.
void SetAutopilotEngaged(bool engaged);
void SetVertMode(VertMode mode);
void SetVertArmed(VertMode mode);
void SetLatMode(LatMode mode);
void SetLatArmed(LatMode mode);
void SetAtMode(AtMode mode);
void SetAtDisconnected(bool disconnected);
void SetEnvelopeProtection(bool active);
void SetMachSelect(bool mach);
void SetTrackSelect(bool track);
void SetSpeedIntervention(bool active);

// Clears the active and the armed modes, lateral and vertical.
void ClearFlightModes();

// The autoflight's share of ResetControlLawState.
void ResetAutoflightState();

}  // namespace k40::fbw
