// Air conditioning, ice protection, lights, signs and doors.
#pragma once

#include "controls/state/selector.h"
#include "support/side.h"

namespace k40::deck {

// Temperatures are in degrees Fahrenheit.
struct AirSystem {
  PerSide<bool> pack_button{true, true};
  PerSide<bool> trim_air_button{true, true};
  bool recirc_fans_upper_button = true;
  bool recirc_fans_lower_button = true;
  bool equip_cooling_fwd_button = true;
  bool equip_cooling_aft_button = true;
  bool fwd_outflow_valve_button = true;
  bool aft_outflow_valve_button = true;
  bool ventilation_button = true;
  bool vent_guard_switch = false;
  bool humid_button = false;
  bool bulk_cargo_heat_button = true;
  bool fwdcargo_flow_switch = false;
  int fwdcargo_ac_button = 3;  // temperature selector, 0 (off) to 7
  int fltdk_temp_switch = 3;   // 0 to 6
  int cabin_temp_switch = 3;   // 0 to 6

  int fwdcargo_target_temp = 40;
  int fltdk_target_temp = 75;
  int cabin_target_temp = 75;
  int cabin_temp = 75;
  int fltdk_temp = 75;
  int fwdcargo_temp = 40;
  int aftcargo_temp = 50;
  int bulkcargo_temp = 70;

  bool cargo_ac_fwd_off_light = false;
  bool cargo_heat_bulk_off_light = false;

  // From the pressurisation model of the second module.
  double zx_cabin_alt = 0;      // ft
  double zx_cabin_dp = 0;       // psi
  double zx_cabin_rate = 0;     // ft/min
  double zx_cabin_fwd_ofv = 0;  // percent open
  double zx_cabin_aft_ofv = 0;
  int zx_oh_ldg_alt_mode = 0;
};
inline AirSystem air;

struct WindowHeat {
  bool primary_side_button = true;  // window_heat_primary_l_side_button
  bool primary_fwd_button = true;
  bool backup_fwd_button = true;
  bool side_inop_light = false;
  bool fwd_inop_light = false;
};

struct IceProtection {
  Selector wing_antice_switch = Selector::Auto;
  PerSide<Selector> ai_eng_switch{Selector::Auto, Selector::Auto};
  PerSide<WindowHeat> window_heat;
  PerSide<int> wiper_switch;  // 0 (off) to 3
};
inline IceProtection ice_protection;

// The lever swings between its ends by way of the centre, which therefore remembers where it goes next.
enum class EmerLights { Off = 1, On = 2, ArmedNextOff = 3, ArmedNextOn = 4 };

struct Lights {
  bool beacon_lights_button = false;
  bool lt_nav_button = true;
  bool logo_lights_button = false;
  bool wing_lights_button = false;
  bool lt_taxi_switch = false;
  bool lt_strobe_switch = false;
  PerSide<bool> ovhd_rwy_lights_switch;
  PerSide<bool> ovhd_ldg_lights_switch;
  bool ovhd_nose_lights_switch = false;
  bool storm_lights_button = false;
  bool oh_text = false;             // the overhead panel's lettering is lit
  bool ovhd_annun_test_on = false;  // the lamp test is held
  EmerLights emerg_lights_switch = EmerLights::ArmedNextOff;
  bool emerg_lights_switch_guard = false;
};
inline Lights lights;

struct Cabin {
  Selector seatbelts_switch = Selector::Auto;
  bool fd_door_power_button = true;
  int fd_door_switch = 0;         // ZX_AFT_FD_DOOR_Switch
  bool pass_oxy1_button = false;  // the masks are down; latched until ResetLatchedControls
  bool passoxy_guard_switch = false;
  double crew_oxygen_psi = 1950.0;
};
inline Cabin cabin;

struct Doors {
  bool door_1l_open = false;
  bool door_2l_open = false;
  bool door_3l_open = false;
  bool door_4l_open = false;
  bool door_1r_open = false;
  bool door_2r_open = false;
  bool door_3r_open = false;
  bool door_4r_open = false;
  bool fwd_cargo_door_open = false;
  bool aft_cargo_door_open = false;
  bool bulk_cargo_door_open = false;
};
inline Doors doors;

}  // namespace k40::deck
