// The three tuning and control panels: what their keys have set, and their screens show.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "support/clocks.h"
#include "support/files.h"
#include "support/side.h"

namespace k40::fbw {

// The numbers are those of ZX_TCP1_PAGE_INDEX.
enum class TcpPage {
  VhfRadios = 11,
  VhfStored = 12,
  Hf = 21,
  SatPhone = 31,
  Cabin = 41,
  Gpws = 51,
  WeatherRadar = 61,
  Transponder = 71,
  AltnNav = 81,
  AltnNavRadio = 82,
  Menu = 91,
};

inline constexpr int kTcpScreenReady = 10;

struct TcpScreen {
  TcpPage tcp_page = TcpPage::VhfRadios;
  int tcp_screen_state = kTcpScreenReady;  // 0 off; counts up the seconds of its power-up
  bool tcp_powerup_done = true;
  std::string tcp_entry{};
  bool tcp_msg_invalid = false;
  bool tcp_msg_inactive = false;
  // Why the frequency memory that this screen's key changed could not be saved (None where the file system gave no
  // reason); nothing while the last save went through or the crew has cleared the message.
  std::optional<FileFault> tcp_msg_not_saved;
  bool tcp_clear_mode = false;

  bool operator==(const TcpScreen&) const = default;
};
// Screen 1 is element 0.
inline std::array<TcpScreen, 3> tcp_screens = {
    {{.tcp_page = TcpPage::VhfRadios}, {.tcp_page = TcpPage::Cabin}, {.tcp_page = TcpPage::Transponder}}};
inline int NumberOf(const TcpScreen& screen) { return static_cast<int>(&screen - tcp_screens.data()) + 1; }

enum class VhfRadio { Left = 0, Centre = 1, Right = 2 };
enum class CabinCall { None = 0, Door = 1, PaCall = 2, GroundCrew = 3, GalleyForward = 4 };
enum class SatPriority { Low = 0, High = 1, Emergency = 2 };

struct SatPhone {
  bool tcp_sat_active = false;
  RealStopwatch tcp_sat_timer;  // since the call was made
  SatPriority tcp_sat_priority = SatPriority::Low;

  bool operator==(const SatPhone&) const = default;
};

// Shared by the three screens, as are the settings below.
struct TcpRadios {
  VhfRadio tcp_vhf_select = VhfRadio::Left;
  int tcp_step_index = 0;          // the stored frequency, 1..8, last put in the standby window; 0 none
  double tcp_data_freq = 124.235;  // MHz
  bool tcp_store_active_shown = false;
  CabinCall tcp_cabin_call = CabinCall::None;
  std::array<SatPhone, 2> sat_phones{};
  bool altn_nav_hemisphere_south = false;
  bool altn_nav_hemisphere_west = false;
  bool tcp_nav_ctrl_on = false;

  bool operator==(const TcpRadios&) const = default;
};
inline TcpRadios tcp_radios;

enum class TcasRange { Normal = 0, Above = 1, Below = 2 };
enum class WxrMode { Wx = 0, WxTurbulence = 1, Map = 2 };

struct TcpSettings {
  Side xpdr_sys_select = Side::Left;
  TcasRange tcas_range_mode = TcasRange::Normal;
  bool tcas_abs_alt = false;
  WxrMode wxr_mode = WxrMode::WxTurbulence;
  int wxr_gain = 0;     // -3..3
  double wxr_tilt = 0;  // degrees
  bool wxr_manual = false;
  bool gpws_flap_ovrd = false;
  bool gpws_gear_ovrd = false;
  bool gpws_terr_ovrd = false;
  Side gpws_sys_select = Side::Left;

  bool operator==(const TcpSettings&) const = default;
};
inline TcpSettings tcp_settings;

}  // namespace k40::fbw
