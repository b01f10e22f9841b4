// This module's view of the autopilot, the autothrottle and TCAS, which run in the second module.
#pragma once

#include <optional>

#include "interface/autoflight_modes.h"
#include "support/clocks.h"
#include "support/side.h"

namespace k40::deck {

// How long the PFD and the head-up display box a mode that has just changed.
inline constexpr RealSeconds kModeBoxShown = 10_real_s;
inline constexpr double kLargestMachTarget = 2;  // a VNAV target above this is in knots

struct ModeBoxTimers {
  RealCountdown vertical;
  RealCountdown lateral;
  RealCountdown autothrottle;
  RealCountdown flight_director;
};

struct Autoflight {
  VertMode ap_vert_mode = VertMode::None;
  VertMode ap_vert_mode_armed = VertMode::None;
  LatMode ap_lat_mode = LatMode::None;
  LatMode ap_lat_mode_armed = LatMode::None;
  AtMode at_mode = AtMode::Off;
  AtMode at_mode_armed = AtMode::Off;

  PerSide<bool> ap_engaged;       // ap_left_engaged, ap_right_engaged
  bool ap_master = false;         // either of them
  PerSide<bool> at_armed;         // at_armed_left, at_armed_right
  PerSide<bool> fd_switch;        // capt_fd_switch, fo_fd_switch
  bool ap_disengage_bar = false;  // true is pulled down
  bool ap_disconnect_warning = false;
  bool ap_button_request = false;  // press the left autopilot key at the next pass
  // LNAV and VNAV of a restored panel state, pressed once the second module has had the restored route's guidance
  bool lnav_press_owed = false;
  bool vnav_press_owed = false;
  // The host's simulation time from which the published LNAV heading has been valid; none while it is not.
  std::optional<SimSeconds> guidance_since;
  bool ap_envelope_prot = false;
  int at_disc = 0;
  int zx_altitude_alert = 0;

  bool mcp_hdg_trk = false;    // true is TRK
  bool zx_mach_status = true;  // the speed window shows Mach
  bool zx_spd_intv_active = false;
  double vnav_spd = 0;    // the named variable as last read: knots or Mach
  double lnav_hdg = 0;    // likewise, degrees
  int vnav_vert_dev = 0;  // ft above the path
  double fd_bank = 0;     // degrees: ZX_FD_Bank
  double fd_pitch = 0;    // degrees: ZX_FD_Pitch

  bool zx_fmc_ian_appr = false;  // an integrated approach is active
  double zx_ian_fac_needle = 0;  // full scale is 127
  double zx_ian_gp_needle = 0;
  int dest_elevation = 0;  // ft

  ModeBoxTimers pfd_mode_box_timers;
  RealCountdown ap_engage_box_timer;

  bool VnavTargetIsMach() const { return vnav_spd > 0 && vnav_spd < kLargestMachTarget; }
};
inline Autoflight autoflight;

// Knots.
struct SpeedCues {
  double smoothed_airspeed = 0;
  double predicted_speed = 0;        // ten seconds ahead
  double predicted_speed_short = 0;  // 60 frames ahead
  double v_s = 0;                    // ZX_V_S: stall
  double v_a = 0;                    // ZX_V_A: minimum manoeuvre
  double v_mo = 0;                   // ZX_V_MO: maximum operating
  double low_speed_alert_speed = 0;
  double weight_speed_floor = 0;  // 0 unless heavy
};
inline SpeedCues speed_cues;

inline constexpr double kNoTcasLimit = 99999;

struct TcasAdvisory {
  int tcas_advisory_level = 0;            // 0 none, 1 traffic, 2 resolution
  double tcas_ra_vs_min = -kNoTcasLimit;  // ft/min
  double tcas_ra_vs_max = kNoTcasLimit;
  double tcas_ra_fpa_tgt = kNoTcasLimit;     // degrees, climbing positive
  double tcas_ra_pitch_min = -kNoTcasLimit;  // attitude in degrees, nose UP positive
  double tcas_ra_pitch_max = kNoTcasLimit;
};
inline TcasAdvisory tcas_advisory;

}  // namespace k40::deck
