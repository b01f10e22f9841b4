// What the navigation receivers have captured, and the weather radar's settings.
#pragma once

#include <array>
#include <string>

#include "support/side.h"

namespace k40::deck {

// The station last received for the left or the right VOR: vor_l_ident, vor_l_bearing and the four of vor_l_data.
struct VorStation {
  std::string ident;
  double bearing = 0;  // the radial: degrees magnetic, from the station to the aircraft
  double dme_nm = 0;
  double signal = 0;
  bool is_localizer = false;
  double relative_bearing = 0;  // degrees off the nose, right positive
};

inline constexpr int kTransponderTaOnly = 3;

struct Receivers {
  std::string ils_ident;
  PerSide<VorStation> vor;
  bool tcp1_nav_ctrl = false;     // the tuning panel owns the receivers
  bool autotune_request = false;  // choose the VORs again at the next pass
  int transponder_knob = 0;       // 3 is TA only, more is TA/RA
};
inline Receivers receivers;

// Set on the tuning panel.
struct RadarControls {
  double wxr_tilt = 0;        // degrees, in effect
  double wxr_tilt_knob = 0;   // zx_wxr_capt_tilt
  double wxr_mode_value = 0;  // zx_wxr_capt_mode
  double wxr_gain_value = 0;  // zx_wxr_capt_gain
  bool wxr_manual_mode = false;
};
inline RadarControls radar_controls;

// The runways that other traffic uses at the airport of the INFO page, such as "09L"; empty where there is none.
struct ActiveRunways {
  std::array<std::string, 2> active_takeoff_rwy;
  std::array<std::string, 2> active_landing_rwy;
};
inline ActiveRunways runways_in_use;

}  // namespace k40::deck
