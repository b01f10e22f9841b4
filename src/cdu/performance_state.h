#pragma once

#include <array>

// What the crew enters on the performance pages.

namespace k40::deck {

struct PerfInit {
  double fuel_weight_offset = 0;  // lb added to the sensed fuel; 0 while the fuel is calculated
  double entered_zfw = 0;         // lb; 0 none
  double crz_cg = 28.0;           // % MAC
};
inline PerfInit perf_init;

inline constexpr int kNoSelTemp = -99;

struct TakeoffRef {
  int to_flaps = 0;  // 0 none
  // Speeds that the crew set, in knots, and that the computation leaves alone; 0 none.
  int v1_entry = 0;
  int vr_entry = 0;
  int v2_entry = 0;
  int sel_temp = kNoSelTemp;  // assumed temperature, Celsius
  double takeoff_cg = 0;      // % MAC; 0 none
  double takeoff_stab_trim = 0;
  double takeoff_weight = 0;            // lb
  double takeoff_wind_dir = 0;          // degrees, from
  double takeoff_wind_speed = 0;        // kt; 0 none
  bool takeoff_uplink_pending = false;  // the flight bag's data wait for ACCEPT or REJECT
  int takeoff_uplink_flaps = 0;
};
inline TakeoffRef takeoff_ref;

// The numbers are those of the named variable zx_thrust_limit.
enum class ThrustRating { To = 0, Ga = 1, Con = 2, Clb = 3, Crz = 4 };

struct ThrustLim {
  ThrustRating thrust_rating = ThrustRating::To;
  bool thrust_rating_changed = false;  // until published
  int takeoff_derate = 0;              // 0 TO, 1 TO 1, 2 TO 2
  int climb_derate = 0;                // 0 CLB, 1 CLB 1, 2 CLB 2
  bool climb_derate_changed = false;   // until published
};
inline ThrustLim thrust_lim;

struct ApproachRef {
  int ldg_flaps = 0;                // 20, 25 or 30; 0 none
  bool ldg_uplink_pending = false;  // the flight bag's data wait for ACCEPT or REJECT
  int ldg_uplink_flaps = 0;
};
inline ApproachRef approach_ref;

// The speeds that the crew chose, which the cost index no longer sets.
struct VnavEntries {
  bool climb_ias_entered = false;
  bool climb_mach_entered = false;
  bool cruise_ias_entered = false;
  bool cruise_mach_entered = false;
  bool lrc_selected = false;  // long-range cruise
  bool descent_ias_entered = false;
  bool descent_mach_entered = false;

  // The choices before the pending modification, for ERASE.
  bool saved_climb_mach_entered = false;
  bool saved_cruise_ias_entered = false;
  bool saved_cruise_mach_entered = false;
  bool saved_lrc_selected = false;
};
inline VnavEntries vnav_entries;

struct DescForecastWind {
  int altitude = 0;      // ft; 0 not set
  double direction = 0;  // degrees
  double speed = 0;      // kt
};

struct DescentForecast {
  int trans_lvl = 0;   // ft; 0 not entered
  int tai_on_alt = 0;  // ft; 0 not entered
  std::array<DescForecastWind, 4> desc_forecast_winds{};
};
inline DescentForecast descent_forecast;

}  // namespace k40::deck
