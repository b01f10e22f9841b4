// Engine controls, the fuel system and fire protection.
#pragma once

#include "support/clocks.h"
#include "support/side.h"

namespace k40::deck {

enum class StartSelector { Start = 0, Norm = 1 };
enum class StartSequence { Idle = 0, StarterEngaged = 1, StarterReleased = 2 };
enum class FuelControl { Run = 1, Cutoff = 2 };

// Engine 1 is the left one.
struct EngineControls {
  StartSelector start_selector = StartSelector::Norm;  // eng_l_start_selector
  StartSequence start_seq = StartSequence::Idle;       // eng_l_start_seq
  FuelControl thrott = FuelControl::Run;               // the fuel control switch: eng1_thrott
  bool run_request = false;                            // fuel is on and the start is not yet complete
  RealCountdown running_timer;                         // the EICAS shows RUNNING while it runs
  bool ecc_button = true;                              // engine control mode: true NORM, false ALTN
  bool ecc_guard_switch = false;

  bool reverse_latch = false;  // the lever is in reverse: token128_negative, token163_negative
  SimCountdown reverse_hold;   // the EICAS shows the reverser in transit: token128_hold, token163_hold

  // From the thrust model of the second module.
  double tpr = 0;      // ZX_Eng1_TPR
  double n1_calc = 0;  // percent: ZX_Eng1_N1_calc
  int fuel_flow = 0;   // lb/h: zx_eng1_fuel_flow
};
inline PerSide<EngineControls> engine_controls;

enum class EngineStartState { None = 0, FirstEngine = 1, SecondEngine = 2, RunningOnLowPower = 3 };

// The knob of the 2D pedestal. It works the start selectors, but does not follow them.
enum class StartKnob { LeftStart = -1, Norm = 0, RightStart = 1 };

struct EngineStart {
  StartKnob eng_start_knob = StartKnob::Norm;
  EngineStartState eng_start_state = EngineStartState::None;
  bool engine_autostart_active = false;
  RealCountdown starting_engs_callout_hold;  // a new start is not announced again while it runs
};
inline EngineStart engine_start;

// Thrust marks from the second module.
struct ThrustMarks {
  double fadec_green_line = 0;
  double fadec_amber_line = 0;
};
inline ThrustMarks thrust_marks;

struct FuelPump {
  bool button = true;  // fuelpump_l_fwd_button
  int press = 0;       // 20 is full pressure, 30 in the centre tank
  bool press_light = false;
};

struct FuelSystem {
  PerSide<FuelPump> fwd_pump;
  PerSide<FuelPump> aft_pump;
  PerSide<FuelPump> center_pump;
  bool fuelpump_crosfeed_button = false;
  SimCountdown fcp_valve_timer;  // the crossfeed valve's travel
  bool fuel_balance_button = false;
  bool fuel_balance_fault = false;  // ZX_OH_Annun_FBB_FAULT
  bool fuel_arm_button = false;     // jettison
  bool nzl_button = false;          // one state for both jettison nozzles
  bool nzl_guard_switch = false;
};
inline FuelSystem fuel_system;

struct FireProtection {
  bool cfa_fwd_button = false;  // cargo fire arm
  bool cfa_aft_button = false;
  bool cfa_disch_button = false;
  bool disch_guard_switch = false;

  int fire_test_held = 0;   // the looks in this frame that found the test button held in
  int fire_test_count = 0;  // above 0 while the test runs
  RealCountdown fire_test_phase1_timer;
  RealCountdown fire_test_phase2_timer;

  PerSide<bool> engine_bottle_discharged;  // ZX_AFT_ENGBTL_1_Annun, ZX_AFT_ENGBTL_2_Annun
  bool apu_fire = false;                   // "FIRE APU"
  bool apu_bottle_discharged = false;      // "BOTTLE DISCH APU"
};
inline FireProtection fire_protection;

}  // namespace k40::deck
