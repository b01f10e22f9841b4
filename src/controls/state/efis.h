// What the crew has selected on the glareshield and the forward panel.
#pragma once

#include <array>

#include "support/clocks.h"
#include "support/side.h"

namespace k40::deck {

inline constexpr std::array<double, 12> kNdRangesNm = {0.5, 1, 2, 5, 10, 20, 40, 80, 160, 320, 640, 1280};

enum class BaroUnits { Hectopascals = 0, Inches = 1 };

// The half of the inboard display unit that a pilot's format keys address.
enum class MfdHalf { Left = 1, Right = 2 };

// One pilot's EFIS control panel and display select panel. The ND layers are in nd_settings.
struct Efis {
  int rng_knob = 4;      // index into kNdRangesNm: du_capt_rng_knob. It starts at the range shown, so the first
                         // step goes to the next range and not far beyond it
  double rng_nm = 10.0;  // du_capt_rng_nm
  bool nd_ctr_on = false;
  int ndmap_knob = 0;  // the ND menu item under the cursor, 0 to 14
  bool wxr_button = false;
  bool fpv_on = false;
  bool mtrs_on = false;
  bool mins_baro = false;  // false is RADIO
  BaroUnits baroset_units = BaroUnits::Inches;
  MfdHalf dsp_mode_button = MfdHalf::Left;  // dsp_capt_mode_button
  bool airdata_att_switch = false;          // ZX_MAIN_AIRDATA_ATT_L_Switch
};
inline PerSide<Efis> efis;

enum class MinimumsAlert { None = 0, Showing = 1, Reset = 2 };
enum class ClockMode { Reset = 0, Running = 1, Held = 2 };
enum class PfdMfdSwitch { Outboard = -1, Normal = 0, Inboard = 1 };

// The selections that serve both pilots, or that only the captain has.
struct Glareshield {
  bool baro_std_on = false;
  double baro_preset_inhg = 29.92;  // preselected while STD is on
  MinimumsAlert mins_alert_state = MinimumsAlert::None;
  bool capt_hud_on = false;  // true declutters the head-up display; it never hides it
  bool eicas_eng_button = true;
  RealCountdown eicas_recall_timer;  // RECALL shows while it runs
  ClockMode capt_mcp_clock_mode = ClockMode::Reset;
  PfdMfdSwitch pfd_mfd_l_switch_pos = PfdMfdSwitch::Normal;
  bool main_panel_visible = false;  // the host's panel window 0 is open
};
inline Glareshield glareshield;

}  // namespace k40::deck
