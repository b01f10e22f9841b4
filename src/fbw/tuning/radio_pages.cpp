// The keys of the radio, telephone and alternate navigation pages.
#include <algorithm>
#include <optional>
#include <utility>

#include "fbw/cycle.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "fbw/thrust/state.h"
#include "fbw/tuning/page_keys.h"
#include "fbw/tuning/tuning.h"
#include "interface/engines.h"
#include "interface/pedestal.h"
#include "panels/frequency_memory.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

using enum TcpLineKey;

struct Band {
  int lowest_khz;
  int highest_khz;
};
constexpr Band kVhfBand{kLowestVhfKhz, kHighestVhfKhz};
constexpr Band kNavBand{108000, 117950};

// The centre radio carries data, and has no radio of the host behind it.
struct VoiceRadio {
  VhfRadio position;
  KeyEvent talk;
  KeyEvent put_standby;
  KeyEvent swap;
};
// The centre position has no entry here, which is how SelectedVoiceRadio finds that no voice radio
// is selected.
constexpr PerSide<VoiceRadio> kVoiceRadios = {
    {VhfRadio::Left, KeyEvent::TalkOnVhf1, KeyEvent::PutVhfStandby1, KeyEvent::SwapVhf1},
    {VhfRadio::Right, KeyEvent::TalkOnVhf2, KeyEvent::PutVhfStandby2, KeyEvent::SwapVhf2},
};

// Shared by all the panels. EntryValue overwrites it even when the entry is then rejected, and R4
// on the captain's HF page counts up from it.
double tcp_entry_value = 123.1;  // the last number entered, or found in a standby window
constexpr RealSeconds kHighlightSeconds = 1_real_s;
RealCountdown tcp_store_active_time;  // while the stored frequency is highlighted
[[maybe_unused]] const bool kept = start_values.Keep(tcp_entry_value, tcp_store_active_time);

int Khz(double mhz) { return Round(mhz * 1000); }
bool IsIn(Band band, double mhz) { return Khz(mhz) >= band.lowest_khz && Khz(mhz) <= band.highest_khz; }

// The host's radios have no third decimal.
void Tune(KeyEvent event, double mhz) { SendDigits(event, Khz(mhz) / 10); }

// Assigns as well as returns, so reading an entry also replaces the remembered number.
double EntryValue(const TcpScreen& screen) { return tcp_entry_value = LeadingNumber(screen.tcp_entry); }

// Some keys of the captain's panel round to hundredths.
double RoundedEntryValue(const TcpScreen& screen) {
  const double mhz = EntryValue(screen);
  // For example, 118.275 is 118275 kHz, rounds to 11828 hundredths and gives 118.28 on the
  // captain's panel; the other panels keep 118.275. The rounded number is also the one remembered.
  return NumberOf(screen) == 1 ? tcp_entry_value = std::round(Khz(mhz) / 10.0) / 100 : mhz;
}

// The stored frequencies

void FindStoredSlot(double mhz) {
  // Both sides are compared in kilohertz, so a tiny difference between two doubles doesn't hide a
  // match. With duplicates, the first slot wins.
  const auto found = std::ranges::find(tcp_stored_freq, Khz(mhz), Khz);
  // The index counts from 1, and 0 means that the frequency isn't stored: a match in the first
  // slot gives 1. TcpStepKey relies on this.
  tcp_radios.tcp_step_index =
      found == tcp_stored_freq.end() ? 0 : static_cast<int>(found - tcp_stored_freq.begin()) + 1;
}

// The memory keeps the change whether or not the file takes it; a refusal is the pressing screen's message.
void SaveStored(TcpScreen& screen) {
  if (const FileOutcome saved = SaveTcpFrequencies(); !saved.done) screen.tcp_msg_not_saved = saved.why;
}

void InsertStored(TcpScreen& screen, int slot, double mhz) {
  // Everything from `slot` on moves down one place and the last slot's frequency drops out. The
  // shift must come first, or the new frequency would overwrite the one already in the slot.
  std::shift_right(tcp_stored_freq.begin() + slot, tcp_stored_freq.end(), 1);
  tcp_stored_freq[slot] = mhz;
  SaveStored(screen);
}

void DeleteStored(TcpScreen& screen, int slot) {
  std::shift_left(tcp_stored_freq.begin() + slot, tcp_stored_freq.end(), 1);
  // The shift leaves the last slot's old number in place, so without this a full memory would show
  // its last frequency twice. Zero marks an empty slot.
  tcp_stored_freq.back() = 0;
  SaveStored(screen);
}

// The three radios

// With the data radio selected there is none, and the screen says so.
std::optional<Side> SelectedVoiceRadio(TcpScreen& screen) {
  for (const Side side : kSides) {
    if (kVoiceRadios[side].position == tcp_radios.tcp_vhf_select) return side;
  }
  screen.tcp_msg_inactive = true;
  return std::nullopt;
}

// The key beside the active frequency exchanges the two first; the entry always goes to the standby window.
void PressVoiceRadio(TcpScreen& screen, Side side, bool exchange) {
  const VoiceRadio& radio = kVoiceRadios[side];
  // With nothing typed, either key of the radio only selects it for talking; no frequency changes.
  if (screen.tcp_entry.empty()) {
    tcp_radios.tcp_vhf_select = radio.position;
    return SendKeyEvent(radio.talk, 1);
  }
  const double mhz = EntryValue(screen);
  // Tested before anything is sent, so a rejected entry leaves both the frequencies and the
  // selection as they were.
  if (!IsIn(kVhfBand, mhz)) return RejectEntry(screen);
  // With 118.10 active, 121.50 standby and 124.20 typed, the swap makes 121.50 active and 124.20
  // then replaces 118.10 in standby. The other way round, the entry itself would become active.
  if (exchange) SendKeyEvent(radio.swap, 1);
  Tune(radio.put_standby, mhz);
  screen.tcp_entry.clear();
  tcp_radios.tcp_vhf_select = radio.position;
  // STEP fills the left radio's standby window, so an entry there also sets the slot from which
  // the next STEP goes on.
  if (side == Side::Left && !exchange) FindStoredSlot(mhz);
}

void PressDataActive(TcpScreen& screen) {
  tcp_radios.tcp_vhf_select = VhfRadio::Centre;
  // The data radio's active side takes no entry: the text stays, and the screen shows the message
  // instead.
  if (!screen.tcp_entry.empty()) screen.tcp_msg_inactive = true;
}

void PressDataStandby(TcpScreen& screen) {
  if (!screen.tcp_entry.empty()) {
    const double mhz = RoundedEntryValue(screen);
    // Tested after the rounding, so the number checked is the one that is kept.
    if (!IsIn(kVhfBand, mhz)) return RejectEntry(screen);
    tcp_radios.tcp_data_freq = mhz;
    screen.tcp_entry.clear();
  }
  tcp_radios.tcp_vhf_select = VhfRadio::Centre;
}

void StoreActive(TcpScreen& screen) {
  const auto side = SelectedVoiceRadio(screen);
  if (!side) return;
  // Goes into the first slot and moves the others down. There is no search for a duplicate, so a
  // second press stores the same frequency again.
  InsertStored(screen, 0, ReadComActiveMhz(*side));
  tcp_radios.tcp_store_active_shown = true;
  tcp_store_active_time.Start(kHighlightSeconds);
}

void PressCaptainsHfKey(TcpScreen& screen, TcpLineKey key) {
  if (key == L1) SendKeyEvent(KeyEvent::HfPageKey, 1);
  if (key == L2) SendKeyEvent(KeyEvent::TalkOnVhf1, 1);
  if (key == L3 || key == L4) screen.tcp_entry.clear();
  // Tune drops the third decimal, so the frequency sent changes on every second press: from
  // 123.100, the first press still sends 12310 and the next sends 12311.
  if (key == R4) Tune(KeyEvent::PutVhfActive1, tcp_entry_value += 0.005);
}

// The satellite phone

void MakeOrEndCall(SatPhone& phone) {
  phone.tcp_sat_active = !phone.tcp_sat_active;
  // Reset at both ends of a call, so that each one is timed from zero.
  phone.tcp_sat_timer.Reset();
}

void StepPriority(SatPhone& phone) {
  phone.tcp_sat_priority = static_cast<SatPriority>((static_cast<int>(phone.tcp_sat_priority) + 1) % 3);
}

// Alternate navigation; both receivers are given the same.

void EnterIlsFrequency(TcpScreen& screen) {
  const double mhz = EntryValue(screen);
  if (!IsIn(kNavBand, mhz)) return RejectEntry(screen);
  for (const KeyEvent event : {KeyEvent::TuneNav1, KeyEvent::TuneNav2}) Tune(event, mhz);
  screen.tcp_entry.clear();
}

void EnterCourse(TcpScreen& screen) {
  const double course = EntryValue(screen);
  // Only the upper end needs a test, as the keypad has no minus sign. The fraction counts here, so
  // 360.5 is rejected, while 275.9 is accepted and sent as 275.
  if (course > 360) return RejectEntry(screen);
  for (const KeyEvent event : {KeyEvent::PutCourse1, KeyEvent::PutCourse2}) SendKeyEvent(event, Truncate(course));
  screen.tcp_entry.clear();
}

}  // namespace

void TcpVhfRadiosKey(TcpScreen& screen, TcpLineKey key) {
  switch (key) {
    case L1:
    case R1: return PressVoiceRadio(screen, Side::Left, key == L1);
    case L2: return PressDataActive(screen);
    case R2: return PressDataStandby(screen);
    case L3:
    case R3: return PressVoiceRadio(screen, Side::Right, key == L3);
    case L4: return StoreActive(screen);
    case R4: Tune(KeyEvent::PutVhfStandby2, RoundedEntryValue(screen)); return screen.tcp_entry.clear();
  }
}

void TcpTransferKey(TcpScreen& screen) {
  if (screen.tcp_page != TcpPage::VhfRadios) return;
  const auto side = SelectedVoiceRadio(screen);
  if (!side) return;
  SendKeyEvent(kVoiceRadios[*side].swap, 1);
  tcp_entry_value = ReadComStandbyMhz(*side);
  FindStoredSlot(tcp_entry_value);
}

void TcpStepKey(int way) {
  if (tcp_screens[0].tcp_page != TcpPage::VhfRadios) return;
  int& index = tcp_radios.tcp_step_index;
  // Stepping back from 0, where no stored frequency is current, starts at the last slot; stepping
  // forward from 0 starts at the first.
  const int next = index == 0 && way < 0 ? Count(tcp_stored_freq) : index + way;
  // There is no wrapping: a step past either end, or onto an empty slot, does nothing and keeps
  // the index.
  if (!HasIndex(tcp_stored_freq, next - 1) || tcp_stored_freq[next - 1] == 0) return;
  Tune(KeyEvent::PutVhfStandby1, tcp_stored_freq[next - 1]);
  index = next;
}

void TcpVhfStoredKey(TcpScreen& screen, TcpLineKey key) {
  // The slots follow the order of TcpLineKey, L1 to L4 and then R1 to R4, so reordering that enum
  // would move the stored frequencies to other keys.
  const int slot = static_cast<int>(key);
  // Reading the clear mode also ends it, so each CLR deletes one slot at most.
  if (std::exchange(screen.tcp_clear_mode, false)) return DeleteStored(screen, slot);
  const double mhz = key == L2 ? RoundedEntryValue(screen) : EntryValue(screen);
  // The memory is filled without gaps: L3 is refused while the slot of L2 is empty.
  const bool leaves_gap = slot > 0 && tcp_stored_freq[slot - 1] == 0;
  if (!IsIn(kVhfBand, mhz) || leaves_gap) return RejectEntry(screen);
  InsertStored(screen, slot, mhz);
  screen.tcp_entry.clear();
}

// No HF radio is installed: the page's keys serve for maintenance.
void TcpHfKey(TcpScreen& screen, TcpLineKey key) {
  if (NumberOf(screen) == 1) return PressCaptainsHfKey(screen, key);
  if (key == R4) LoadTcpFrequencies();
  if (key != L2) return;
  if (NumberOf(screen) == 2) {
    thrust_limits.flex_temp = LeadingNumber(screen.tcp_entry);
    // The variable must be written too, since UpdateThrustLimits reads it back into `flex_temp`
    // and would otherwise undo the entry.
    WriteNamed(kFmcFlexTemperature, thrust_limits.flex_temp);
  }
  screen.tcp_entry.clear();
}

void TcpSatPhoneKey(TcpLineKey key) {
  auto& [first, second] = tcp_radios.sat_phones;
  if (key == L1) MakeOrEndCall(first);
  if (key == L2 || key == L3) MakeOrEndCall(second);
  if (key == R1) StepPriority(first);
  if (key == R3) StepPriority(second);
}

void TcpCabinKey(TcpLineKey key) {
  CabinCall& call = tcp_radios.tcp_cabin_call;
  switch (key) {
    case L1: call = CabinCall::Door; break;
    // The only call with a chime.
    case L2: call = CabinCall::PaCall; return PlayEffect(SoundEffect::CabinChime);
    case L3: call = CabinCall::GroundCrew; break;
    case L4: call = CabinCall::None; break;
    case R1: call = CabinCall::GalleyForward; break;
    default: break;
  }
}

void TcpAltnNavKey(TcpLineKey key) {
  if (key == L3) tcp_radios.altn_nav_hemisphere_south = !tcp_radios.altn_nav_hemisphere_south;
  if (key == R3) tcp_radios.altn_nav_hemisphere_west = !tcp_radios.altn_nav_hemisphere_west;
}

void TcpAltnNavRadioKey(TcpScreen& screen, TcpLineKey key) {
  if (key == L1) EnterIlsFrequency(screen);
  if (key == L2) EnterCourse(screen);
  if (key == R1) FlipAndPublish(tcp_radios.tcp_nav_ctrl_on, kTuningPanelOwnsReceivers);
}

void UpdateTcpTimers() {
  constexpr RealSeconds kCallSeconds = 60_real_s;
  const RealSeconds frame = schedule.frame.Real();
  // The second condition also lowers the flag when no countdown is running, so the highlight can't
  // stay on without one.
  if (tcp_store_active_time.Run(frame) || !tcp_store_active_time.Running()) {
    tcp_radios.tcp_store_active_shown = false;
  }
  if (!AtStep(kCountSatPhoneCallStep)) return;
  for (auto& phone : tcp_radios.sat_phones) {
    if (!phone.tcp_sat_active) continue;
    // Adds a whole second at each of these steps, unlike the highlight above, which runs by the
    // length of the frame.
    phone.tcp_sat_timer.Run(RealSeconds(1));
    // The call goes on at exactly 60 seconds and ends at the next count; MakeOrEndCall then also
    // clears the timer.
    if (phone.tcp_sat_timer.Elapsed() > kCallSeconds) MakeOrEndCall(phone);
  }
}

}  // namespace k40::fbw
