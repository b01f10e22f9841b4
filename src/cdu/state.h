#pragma once

#include <array>
#include <string>
#include <utility>

#include "cdu/keys.h"
#include "support/clocks.h"
#include "support/side.h"

namespace k40::deck {

// The numbers are stored in panel states. Any other number shows an empty screen.
enum class CduPageId {
  StoredPlans = 1,
  PerfInit = 3,
  Legs = 6,
  SelectWpt = 9,
  Departures = 10,
  Arrivals = 11,
  ApproachRef = 12,
  Vnav = 15,
  StoredPanels = 20,
  Rte = 22,
  InitRefIndex = 23,
  DepArrIndex = 24,
  Ident = 25,
  PosInit = 26,
  TakeoffRef = 27,
  RefNavData = 28,
  Progress = 33,
  FixInfo = 37,
  RteHold = 39,
  NavRadio = 49,
  Rte2 = 50,
  AltnList = 51,
  ThrustLim = 52,
  Altn = 53,
  PosReport = 54,
  RteData = 55,
  AnnouncementStatus = 56,
  DescentForecast = 57,
  RteWind = 58,
};

// Values of Cdu::fms_vnav_page.
inline constexpr int kVnavClimbPage = 1;
inline constexpr int kVnavCruisePage = 2;
inline constexpr int kVnavDescentPage = 3;

// A pressed key is drawn green for this long.
inline constexpr RealSeconds kCduKeyFlash = 0.5_real_s;

// One pilot's control-display unit.
struct Cdu {
  Side side = Side::Capt;

  CduPageId fms_page = CduPageId::Ident;
  CduPageId prev_fms_page{};  // where SELECT DESIRED WPT returns to

  std::string scratchpad{};
  std::string scratchpad_message{};  // shown instead of the entry while not empty

  // Presses that wait for the page's next frame.
  CduKeyCode lsk = CduKeyCode::None;
  CduKeyCode clicked_lsk = CduKeyCode::None;  // lasts one frame; lets the focus follow a click
  bool prev_page_key = false;
  bool next_page_key = false;

  bool keyboard_capture = false;  // the PC keyboard types into this CDU
  CduKeyCode focus_key = CduKeyCode::None;

  std::array<RealCountdown, kCduKeyCodes> key_flash{};  // by key code
  RealCountdown clr_msg_flash;                          // the newest message goes when this runs out

  // Page numbers, from 1.
  int rte_page = 1;
  int legs_page = 1;
  int rte_data_page = 1;
  int select_wpt_page = 1;
  int departures_page = 1;
  int arrivals_page = 1;
  int hold_page = 1;
  int stored_plans_page = 1;
  int stored_panels_page = 1;
  int pos_page = 1;
  int takeoff_ref_page = 1;
  int fms_vnav_page = kVnavClimbPage;
  int progress_page = 1;
  int fix_page = 1;
  int altn_page = 1;

  int wind_leg = 1;       // the leg that the WIND page shows
  int altn_selected = 0;  // 1 to 4; 0 none

  bool DeleteRequested() const { return scratchpad_message == "DELETE"; }
  void ClearEntry() { scratchpad.clear(); }
  void ClearMessage() { scratchpad_message.clear(); }
  std::string TakeEntry() { return std::exchange(scratchpad, {}); }

  void Flash(CduKeyCode key) { key_flash.at(static_cast<int>(key)).Start(kCduKeyFlash); }
  bool IsFlashing(CduKeyCode key) const { return key_flash.at(static_cast<int>(key)).Running(); }
};
inline PerSide<Cdu> cdus{Cdu{.side = Side::Capt}, Cdu{.side = Side::Fo}};

}  // namespace k40::deck
