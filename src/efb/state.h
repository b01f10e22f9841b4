#pragma once

#include <string>
#include <vector>

#include "support/clocks.h"
#include "support/side.h"

namespace k40::deck {

inline constexpr int kEfbWidth = 340;  // canvas units
inline constexpr int kEfbHeight = 448;

enum class EfbPage {
  MainMenu = 1,
  TerminalCharts = 2,
  SidChart = 3,
  StarChart = 4,
  ApproachChart = 5,
  ChartList = 6,
  Takeoff = 7,
  Landing = 8,
  AirportSearch = 9,
  OutputPopup = 10,
  RouteEntry = 15,
  Dispatch = 16,
};

// The bezel keys beside the screen, numbered 1 to 16.
enum class EfbKey { None = 0, L1, L2, L3, L4, L5, L6, L7, L8, R1, R2, R3, R4, R5, R6, R7, R8 };

enum class ChartListKind { None = 0, Departure = 1, Arrival = 2 };

// The text field of a performance page that the letter pad types for.
enum class EfbField { None = 0, Wind = 1, Oat = 2, Qnh = 3, TakeoffWeight = 4, LandingWeight = 5, VrefAdd = 6, Cg = 7 };

// The list of choices that is open on a performance page.
enum class EfbPopup {
  None = 0,
  Runway = 1,  // of either page
  TakeoffCondition = 2,
  LandingCondition = 3,
  ThrustRating = 4,
  TakeoffFlaps = 6,
  LandingFlaps = 7,
  AntiIce = 9,
  ApproachCategory = 11,
  Brakes = 12,
  Reversers = 13,
  Spoilers = 14,
};

// What each pilot's unit has of its own. Positions are in canvas units.
struct EfbUnit {
  bool power = true;
  EfbKey key = EfbKey::None;                            // pending until the next frame
  ChartListKind chart_list_pick = ChartListKind::None;  // likewise
  int touch_x = 0;                                      // the pointer, where it was last seen on the screen
  int touch_y = 0;
  bool dragging = false;  // from the first drag event until the release
  int drag_x = 0;         // the latest point of the drag
  int drag_y = 0;
  bool wheel_up_pending = false;  // until the DISPATCH page takes it
  bool wheel_down_pending = false;
};

// Both units show the same page.
struct Efb {
  PerSide<EfbUnit> unit;
  EfbPage efb_page = EfbPage::MainMenu;
  EfbPage efb_return_page = EfbPage::MainMenu;
  double efb_brightness = 1.0;  // 0 to 1
  std::string efb_entry;        // typed on the letter pad
  EfbField efb_entry_field = EfbField::None;
  bool efb_keyboard_shown = false;
  EfbPopup efb_open_popup = EfbPopup::None;
  bool efb_send_to_fmc_checked = false;

  // The airports whose terminal charts are listed, and whether their boxes are being typed into.
  std::string efb_chart_origin;
  std::string efb_chart_destination;
  bool efb_origin_edit = false;
  bool efb_destination_edit = false;

  // Pending until the page on screen takes them.
  bool efb_redirect_pressed = false;
  bool efb_xfr_pressed = false;
  bool efb_pgup_pressed = false;
  bool efb_pgdn_pressed = false;
  bool efb_enter_pressed = false;  // for one frame only
};
inline Efb efb;

// An empty text means that nothing has been chosen.
struct EfbTakeoff {
  std::string efb_to_airport;
  std::string efb_to_runway;
  double efb_to_runway_course = 0;
  std::string efb_to_condition;      // "DRY" or "WET"
  std::string efb_to_thrust_rating;  // the crew's choice: "OPTIMUM", "TO", "10", "20" or "WINDSHEAR"
  std::string efb_to_flaps;          // "OPTIMUM" or a setting
  double efb_to_wind_dir = 0;
  double efb_to_wind_speed = 0;  // kt
  double efb_to_oat = 0;         // Celsius
  double efb_to_qnh = 0;
  double efb_to_weight = 0;  // lb
  double efb_to_cg = 0;      // percent

  bool efb_to_calculated = false;
  int efb_to_v1 = 0;
  int efb_to_vr = 0;
  int efb_to_v2 = 0;
  double efb_to_sel_temp = 0;  // assumed temperature, Celsius; 0 or less for none
  double efb_to_mtogw = 0;     // lb
  std::string efb_to_result_flaps;
  std::string efb_to_result_thrust;  // "TO", "TO1" or "TO2"
  double efb_to_thrust_ref = 0;      // %N1 or TPR from the second module; 0 for none
};
inline EfbTakeoff efb_takeoff;

struct EfbLanding {
  std::string efb_ldg_airport;
  std::string efb_ldg_runway;
  double efb_ldg_runway_course = 0;
  double efb_ldg_lda = 0;  // ft
  std::string efb_ldg_condition;
  std::string efb_ldg_flaps;  // "20", "25" or "30"
  std::string efb_ldg_anti_ice;
  std::string efb_ldg_reversers;
  std::string efb_ldg_spoilers;
  std::string efb_ldg_brakes;
  std::string efb_ldg_approach_cat;
  double efb_ldg_wind_dir = 0;
  double efb_ldg_wind_speed = 0;  // kt
  double efb_ldg_oat = 0;         // Celsius
  double efb_ldg_qnh = 0;
  double efb_ldg_weight = 0;  // lb
  int efb_ldg_vref_add = 0;   // kt

  bool efb_ldg_calculated = false;
  double efb_ldg_vref = 0;  // kt
};
inline EfbLanding efb_landing;

enum class LoadAgentState { Idle = 0, Proposed = 1, Loaded = 2 };  // stored in panel states

struct EfbDispatch {
  LoadAgentState get_pax_flag = LoadAgentState::Idle;
  bool efb_copy_payload_request = false;
  RealCountdown efb_fuel_set_flash;  // the button stays lit while it runs
  RealCountdown efb_payload_set_flash;
  RealCountdown efb_copy_feedback;
};
inline EfbDispatch efb_dispatch;

}  // namespace k40::deck
