#pragma once

#include "support/lat_lon.h"

namespace k40::deck {

// Knots indicated and Mach for each phase; 0 without a value.
struct SpeedSchedule {
  int climb_ias = 0;
  double climb_mach = 0;
  int cruise_ias = 0;
  double cruise_mach = 0;
  int descent_ias = 0;
  double descent_mach = 0;
};
inline SpeedSchedule speeds;
// Waiting for EXEC: mod_climb_ias, mod_climb_mach, mod_cruise_ias, mod_cruise_mach, mod_descent_ias, mod_descent_mach.
inline SpeedSchedule mod_speeds;

inline constexpr int kNoCostIndex = -1;
inline constexpr double kStepSizeIcao = -1;
inline constexpr double kStepSizeRvsm = -2;

struct Performance {
  int cost_index = kNoCostIndex;         // 0..999
  double cost_index_fuel_factor = 0;     // every predicted burn is multiplied by 1 + this
  int cruise_alt = 0;                    // ft, 0 without one
  int init_cruise_alt = 0;               // ft, before any step climb
  double fms_step_size = kStepSizeIcao;  // ft, or one of the two schedules
  int fms_step_to_alt = 0;               // ft, 0 without a step
  double resv_fuel = 0;                  // lb

  int v1 = 0;  // kt, 0 until set
  int vr = 0;
  int v2 = 0;

  double vref = 0;          // kt, 0 until selected
  double vref_flaps20 = 0;  // the proposals of APPROACH REF
  double vref_flaps25 = 0;
  double vref_flaps30 = 0;
};
inline Performance perf;

// The vertical and fuel profile of the active route, worked out at each route change.
struct Predictions {
  LatLon toc_pos;  // toc_lat, toc_lon
  LatLon tod_pos;  // tod_lat, tod_lon
  int toc_stpos = 0;
  double tod_rod = 0;             // ft/min
  int default_climb_rate = 3300;  // ft/min

  LatLon step_pos;           // step_lat, step_lon; 0, 0 without a step climb
  bool step_at_leg = false;  // the step is one that the crew entered at a waypoint

  double climb_tas_estimate = 0;  // kt
  double cruise_tas_estimate = 0;
  double descent_tas_estimate = 0;
  double climb_avg_wind = 0;  // kt, tailwind positive
  double cruise_avg_wind = 0;
  double descent_avg_wind = 0;
  double route_avg_ground_speed = 0;  // kt; 0 until there are predictions

  double climb_fuel_flow = 33000;  // lb/h
  double cruise_fuel_flow = 8500;
  double descent_fuel_flow = 3500;
  double route_avg_fuel_flow = 0;
  double clb_burn_per_nm = 0;  // lb
  double crz_burn_per_nm = 0;
  double des_burn_per_nm = 0;
};
inline Predictions predictions;

}  // namespace k40::deck
