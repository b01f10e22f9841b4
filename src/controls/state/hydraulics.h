// Hydraulic pumps and pressures, the flight controls and the landing gear.
#pragma once

#include <array>

#include "controls/state/selector.h"
#include "support/clocks.h"
#include "support/side.h"

namespace k40::deck {

struct EngineDrivenPump {
  bool button = true;  // hydr_l_eng_primary_button
  bool on = false;     // hydr_l_edp_on
  int press = 0;       // psi
  bool fault_light = false;
};

struct DemandPump {
  Selector knob = Selector::Auto;  // hydr_l_elec_demand_knob
  bool on = false;                 // hydr_l_demand_on
  int press = 0;                   // psi
  bool fault_light = false;
};

struct Hydraulics {
  PerSide<EngineDrivenPump> edp;
  PerSide<DemandPump> demand;         // L and R
  PerSide<DemandPump> center_demand;  // C1 and C2
  PerSide<int> sys_press{100, 50};    // psi: hydr_l_sys_press, hydr_r_sys_press
  int hydr_c_sys_press = 0;           // psi
  bool hyd_rat_button = false;        // the ram-air turbine is out, by its button or by itself
  bool rat_guard_switch = false;
};
inline Hydraulics hydraulics;

// The values are those that the configuration reader stores.
enum class PfcSwitch { Disconnected = 4, Normal = 7 };

inline constexpr double kNoSurfacePosition = -999;

// Surface positions are in the units of the aircraft model.
struct FlightControls {
  PfcSwitch pfc_switch = PfcSwitch::Normal;
  bool pfc_safety_switch = false;  // its guard; true is open

  PerSide<double> aileron{kNoSurfacePosition, kNoSurfacePosition};  // ZX_aileron_left, ZX_aileron_right
  PerSide<double> flaperon{kNoSurfacePosition, kNoSurfacePosition};
  PerSide<double> elevator{kNoSurfacePosition, kNoSurfacePosition};
  std::array<double, 14> spoiler = {-999, -999, -999, -999, -999, -999, -999,   // ZX_spoiler_1 at the left tip
                                    -999, -999, -999, -999, -999, -999, -999};  // to ZX_spoiler_14; at most 200
  double elev_trim_ind = 0;                                                     // stabiliser units
  PerSide<int> stab_norm;                                                       // ZX_THQ_Stab_Norm_L2, _R2

  int flap_lever_index = 0;            // ZX_Flaps_Handle_Index
  int flaps_load_relief = 0;           // ZX_Flaps_Load_Relief
  RealCountdown eicas_flap_box_timer;  // the indication stays for it after the flaps are up
};
inline FlightControls flight_controls;

enum class Autobrake { Rto = -1, Off = 0, Disarm = 1, One = 2, Two = 3, Three = 4, Four = 5, MaxAuto = 6 };

struct LandingGear {
  Autobrake autobrake_switch = Autobrake::Off;
  std::array<double, 8> brake_temps{};  // wheels 1 to 8
  int gear_door_l = 0;                  // 0 is closed
  int gear_door_c = 0;
  int gear_door_r = 0;
  SimCountdown eicas_gear_transit_timer;  // the hatched box follows the gear for it once the gear is up
  RealCountdown eicas_gear_up_timer;      // then UP shows for this long
  SimCountdown eicas_gear_display_state;  // and the stabiliser's scale keeps off the EICAS for this long
};
inline LandingGear landing_gear;

}  // namespace k40::deck
