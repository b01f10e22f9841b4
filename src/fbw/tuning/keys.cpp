// The keypads. Each key has one variable, into which a press writes the number of its panel.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "fbw/cycle.h"
#include "fbw/sounds/sound_effects.h"
#include "fbw/state/pedestal_variables.h"
#include "fbw/systems/power.h"
#include "fbw/tuning/page_keys.h"
#include "fbw/tuning/tuning.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

using enum TcpPage;

constexpr int kLongestEntry = 19;

// Positions of the audio panel's microphone selector.
enum class Microphone { LeftVhf = 1, CabinInterphone = 5, Satellite = 9 };

constexpr double kDisplaysUpAbove = 88;

// Whether each screen has had power since the module started.
std::array<bool, std::tuple_size_v<decltype(tcp_screens)>> tcp_powered_before{};
SimStopwatch tcp_power_up_time;  // not yet counted by the screens' power-up
[[maybe_unused]] const bool kept = start_values.Keep(tcp_powered_before, tcp_power_up_time);

double PowerCodeNeeded(const TcpScreen& screen) { return NumberOf(screen) == 1 ? kBatteryPowerCode : kAcPowerCode; }

template <TcpPage page>
void Open(TcpScreen& screen) {
  screen.tcp_page = page;
}

// Only the captain's panel moves the microphone.
void OpenToTalk(TcpScreen& screen, TcpPage page, Microphone microphone) {
  screen.tcp_page = page;
  if (NumberOf(screen) == 1) WriteNamed(kAcpActiveMic, static_cast<int>(microphone));
}

void PressVhf(TcpScreen& screen) {
  OpenToTalk(screen, screen.tcp_page == VhfRadios ? VhfStored : VhfRadios, Microphone::LeftVhf);
}

void PressNav(TcpScreen& screen) { screen.tcp_page = screen.tcp_page == AltnNav ? AltnNavRadio : AltnNav; }

void PressNextPage(TcpScreen& screen) {
  if (screen.tcp_page == VhfRadios) screen.tcp_page = VhfStored;
  if (screen.tcp_page == AltnNav) screen.tcp_page = AltnNavRadio;
}

void PressPreviousPage(TcpScreen& screen) {
  if (screen.tcp_page == VhfStored) screen.tcp_page = VhfRadios;
  if (screen.tcp_page == AltnNavRadio) screen.tcp_page = AltnNav;
}

void PressOff(TcpScreen& screen) {
  if (!IsPanelPowered(PowerCodeNeeded(screen))) return;
  screen.tcp_screen_state = screen.tcp_screen_state == 0 ? kTcpScreenReady : 0;
}

void PressLineKey(TcpScreen& screen, TcpLineKey key) {
  constexpr TcpPage kMenu[] = {VhfRadios, Hf, SatPhone, Cabin, Gpws, WeatherRadar, Transponder, AltnNav};
  switch (screen.tcp_page) {
    case VhfRadios: return TcpVhfRadiosKey(screen, key);
    case VhfStored: return TcpVhfStoredKey(screen, key);
    case Hf: return TcpHfKey(screen, key);
    case SatPhone: return TcpSatPhoneKey(key);
    case Cabin: return TcpCabinKey(key);
    case Gpws: return TcpGpwsKey(key);
    case WeatherRadar: return TcpWeatherRadarKey(key);
    case Transponder: return TcpTransponderKey(screen, key);
    case AltnNav: return TcpAltnNavKey(key);
    case AltnNavRadio: return TcpAltnNavRadioKey(screen, key);
    case Menu: screen.tcp_page = kMenu[static_cast<int>(key)];
  }
}

template <TcpLineKey key>
void Select(TcpScreen& screen) {
  PressLineKey(screen, key);
}

// On a full line the last character is overwritten.
template <char character>
void Type(TcpScreen& screen) {
  std::string& entry = screen.tcp_entry;
  const bool takes_frequency = screen.tcp_page == VhfRadios || screen.tcp_page == AltnNavRadio;
  if (takes_frequency && entry.size() == 3 && character != '.') entry += '.';
  if (Count(entry) == kLongestEntry) entry.pop_back();
  entry += character;
}

void PressClear(TcpScreen& screen) {
  std::string& entry = screen.tcp_entry;
  if (screen.tcp_msg_invalid || screen.tcp_msg_inactive || screen.tcp_msg_not_saved) {
    screen.tcp_msg_invalid = screen.tcp_msg_inactive = false;
    screen.tcp_msg_not_saved.reset();
  } else if (entry.empty()) {
    screen.tcp_clear_mode = !screen.tcp_clear_mode;
  } else {
    // The overwritten place goes with the one before.
    entry.erase(std::min<std::size_t>(entry.size(), kLongestEntry - 1) - 1);
  }
}

struct Key {
  NamedVariable variable;
  void (*press)(TcpScreen&);
};

// Keys that are pressed within one frame act in the order of these two lists, with STEP between them.
constexpr NamedVariable kStepKey = "ZX_AFT_NAV_L_STEP_Button";
constexpr Key kPageKeys[] = {
    {"ZX_AFT_NAV_L_VHF_Button", PressVhf},
    {"ZX_AFT_NAV_L_HF_Button", Open<Hf>},
    {"ZX_AFT_NAV_L_SAT_Button", [](TcpScreen& screen) { OpenToTalk(screen, SatPhone, Microphone::Satellite); }},
    {"ZX_AFT_NAV_L_CAB_Button", [](TcpScreen& screen) { OpenToTalk(screen, Cabin, Microphone::CabinInterphone); }},
    {"ZX_AFT_NAV_L_GPWS_Button", Open<Gpws>},
    {"ZX_AFT_NAV_L_WXR_Button", Open<WeatherRadar>},
    {"ZX_AFT_NAV_L_XPDR_Button", Open<Transponder>},
    {"ZX_AFT_NAV_L_NAV_Button", PressNav},
    {"ZX_AFT_NAV_L_MENU_Button", Open<Menu>},
    {"ZX_AFT_NAV_L_XFR_Button", TcpTransferKey},
};
constexpr Key kOtherKeys[] = {
    {"ZX_AFT_NAV_L_NXTPG_Button", PressNextPage},
    {"ZX_AFT_NAV_L_PRVPG_Button", PressPreviousPage},
    {"ZX_AFT_NAV_L_OFF_Button", PressOff},
    {"ZX_AFT_NAV_L_L1_Button", Select<TcpLineKey::L1>},
    {"ZX_AFT_NAV_L_L2_Button", Select<TcpLineKey::L2>},
    {"ZX_AFT_NAV_L_L3_Button", Select<TcpLineKey::L3>},
    {"ZX_AFT_NAV_L_L4_Button", Select<TcpLineKey::L4>},
    {"ZX_AFT_NAV_L_R1_Button", Select<TcpLineKey::R1>},
    {"ZX_AFT_NAV_L_R2_Button", Select<TcpLineKey::R2>},
    {"ZX_AFT_NAV_L_R3_Button", Select<TcpLineKey::R3>},
    {"ZX_AFT_NAV_L_R4_Button", Select<TcpLineKey::R4>},
    {"ZX_AFT_NAV_L_0_Button", Type<'0'>},
    {"ZX_AFT_NAV_L_1_Button", Type<'1'>},
    {"ZX_AFT_NAV_L_2_Button", Type<'2'>},
    {"ZX_AFT_NAV_L_3_Button", Type<'3'>},
    {"ZX_AFT_NAV_L_4_Button", Type<'4'>},
    {"ZX_AFT_NAV_L_5_Button", Type<'5'>},
    {"ZX_AFT_NAV_L_6_Button", Type<'6'>},
    {"ZX_AFT_NAV_L_7_Button", Type<'7'>},
    {"ZX_AFT_NAV_L_8_Button", Type<'8'>},
    {"ZX_AFT_NAV_L_9_Button", Type<'9'>},
    {"ZX_AFT_NAV_L_CLR_Button", PressClear},
    {"ZX_AFT_NAV_L_DEC_Button", Type<'.'>},
};

// The value of a press, from 1 to `highest`, or 0. Any other value is left in the variable.
int TakeKeyPress(const NamedVariable& variable, int highest) {
  const double value = ReadNamed(variable);
  if (value != Truncate(value) || value < 1 || value > highest) return 0;
  PlayEffect(SoundEffect::MultiFunctionKey);
  WriteNamed(variable, 0);
  return Truncate(value);
}

void ReadKeys(std::span<const Key> keys) {
  for (const Key& key : keys) {
    if (const int number = TakeKeyPress(key.variable, Count(tcp_screens))) key.press(tcp_screens[number - 1]);
  }
}

}  // namespace

std::vector<const char*> TcpKeyVariables() {
  std::vector<const char*> names{kStepKey};
  for (const std::span<const Key> keys : {std::span<const Key>(kPageKeys), std::span<const Key>(kOtherKeys)}) {
    for (const Key& key : keys) names.push_back(key.variable);
  }
  return names;
}

void ProcessTcpKeys() {
  WriteNamed(kTcp1PageIndex, static_cast<int>(tcp_screens[0].tcp_page));
  ReadKeys(kPageKeys);
  if (const int step = TakeKeyPress(kStepKey, 2)) TcpStepKey(step == 1 ? 1 : -1);
  ReadKeys(kOtherKeys);
}

// A screen that was switched off with its key has finished its power-up, and so stays off. One that first has power
// with the displays already up, on a flight deck that starts powered, is on with them; one that has power while they
// come up, or gets it back later, counts its own power-up.
namespace {
void CountTcpPowerUp() {
  const bool displays_up = ReadDisplayStartUpCount() > kDisplaysUpAbove;
  for (std::size_t index = 0; index < tcp_screens.size(); ++index) {
    TcpScreen& screen = tcp_screens[index];
    const bool powered = ReadPowerLevel() > PowerCodeNeeded(screen);
    if (!powered) {
      if (screen.tcp_screen_state > 0) screen.tcp_powerup_done = false;
      screen.tcp_screen_state = 0;
    } else if (!screen.tcp_powerup_done && displays_up) {
      screen.tcp_screen_state =
          tcp_powered_before[index] ? std::min(screen.tcp_screen_state + 1, kTcpScreenReady) : kTcpScreenReady;
      screen.tcp_powerup_done = screen.tcp_screen_state == kTcpScreenReady;
    }
    if (powered) tcp_powered_before[index] = true;
  }
}

// A screen that has power on any frame while the displays are still coming up counts its own power-up, whichever frame
// the once-a-second count falls on. The APU's generator restarts the displays within a second of bringing the AC
// screens their power, and a count that first looked after that took them for screens powered on a warm flight deck.
void NotePowerWhileDisplaysComeUp() {
  if (ReadDisplayStartUpCount() > kDisplaysUpAbove) return;
  for (std::size_t index = 0; index < tcp_screens.size(); ++index)
    if (ReadPowerLevel() > PowerCodeNeeded(tcp_screens[index])) tcp_powered_before[index] = true;
}
}  // namespace

// A count once a simulated second, in the aircraft's own time as the displays warm up.
void UpdateTcpPowerUp() {
  constexpr SimSeconds kCounted{1};
  constexpr SimSeconds kRounding{1e-6};  // of the frames that made up the second
  NotePowerWhileDisplaysComeUp();
  tcp_power_up_time.Run(SimSeconds(ThisFrame().runs / kTicksPerSecond));
  for (; tcp_power_up_time.Reached(kCounted - kRounding); tcp_power_up_time.Run(SimSeconds{} - kCounted))
    CountTcpPowerUp();
}

}  // namespace k40::fbw
