// Electrical power, the APU and the inertial reference systems.
#pragma once

#include <array>

#include "support/clocks.h"
#include "support/power_level.h"
#include "support/side.h"

namespace k40::deck {

// What `power_level` must reach for each kind of load.
inline constexpr int kBatteryPower = kPowerShares.battery;  // lamps; exactly this much means battery only
inline constexpr int kAcPower = 10;
inline constexpr int kDisplayPower = 15;
inline constexpr int kMainBusPower = 180;    // AC crew alerts, the flight bags
inline constexpr int kHeavyLoadPower = 500;  // fuel pumps, electric hydraulic pumps

inline constexpr double kFullBatteryCharge = 31.0;

// One engine generator. Files and variables name it by its place: gen_l1_button, drvdisc_r2_button, gen_l2_pwr.
struct Generator {
  bool button = true;
  bool guard_switch = false;    // over the drive disconnect button; true is open
  bool drvdisc_button = false;  // latched until ResetLatchedControls
  bool pwr = false;             // on line
  bool off_light = false;
  bool drive_light = false;
};

struct Electrical {
  bool battery_button = true;
  bool apu_gen_button = true;       // one state for the left and the right button
  bool fwd_ext_pwr_button = false;  // likewise
  bool ife_pass_seats_button = true;
  bool cabin_util_button = true;
  bool tower_pwr_button = false;
  PerSide<std::array<Generator, 2>> gen;  // gen[Side::Left][0] is L1, gen[Side::Right][1] is R2

  double battery_charge = kFullBatteryCharge;  // shown as volts
  bool bat_indicator_test = false;
  int bat_indicator_timer = 0;  // frames
  bool ovhd_test_from_panel = false;

  bool fwd_ext_pwr_avail = false;  // the ground cart is connected
  bool batt_pwr = false;
  bool ram_air_turb = false;  // generating; hydraulics.hyd_rat_button says whether it is out
  bool apu_gen_pwr = false;
  bool ext_ac_pwr = false;
  int eng_gens = 0;     // ENG_GENS: engine generators on line, 0 to 4
  int power_level = 0;  // the shares of the sources on line, at most kFullPower
  bool ac_pwr = false;  // AC_PWR

  // Seconds since the displays got power. Each stops at its start value, at which the display is ready.
  int du_lwr_startup_cnt = 60;
  int du_cib_startup_cnt = 90;
  int du_pfd_ah_startup_cnt = 10;
};
inline Electrical electrical;

enum class ApuSwitch { Off = 0, On = 1, Start = 2 };

inline constexpr RealSeconds kApuFaultTestLength{40.0 / kTicksPerSecond};

struct Apu {
  ApuSwitch apu_switch = ApuSwitch::Off;
  SimCountdown apu_start_hold_timer;  // until the selector springs back from START
  bool apu_fault_annun = false;
  RealCountdown apu_fault_timer;  // of the FAULT lamp's test, which the crew watch
  bool apu_start_active = false;
  bool apu_rundown = false;
  bool apu_cooldown = false;  // dwelling between 81 and 80 % of a run-down
  bool apu_pwr_avail = false;
  double apu_rpm = 0;           // percent
  double apu_egt = 50.0;        // Celsius
  double apu_oil_press = 15.0;  // psi
  double apu_oil_temp = 29.0;   // Celsius
  double apu_oil_qty = 9.0;     // quarts
};
inline Apu apu;

struct Irs {
  bool knob = true;      // irs_left_knob, irs_right_knob
  bool aligned = false;  // irs_left, irs_right
  SimCountdown align_timer;
};
inline PerSide<Irs> irs;

inline bool IsAnyIrsAligned() { return irs.left.aligned || irs.right.aligned; }

struct HeadingReference {
  bool hdg_ref_switch = true;     // true is NORM (magnetic), false is TRUE
  int hdg_ref_change_timer = 0;   // frames for which the displays box the reference
  bool heading_ref_true = false;  // in effect: selected, or beyond 82 degrees of latitude

  // What the displays draw and label: true from the moment the switch is set to TRUE, before the flag follows.
  bool DisplaysTrue() const { return !hdg_ref_switch || heading_ref_true; }
};
inline HeadingReference heading_reference;

}  // namespace k40::deck
