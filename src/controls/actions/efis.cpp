/*
 * Carries out presses and clicks on the EFIS panels, the EICAS keys, the standby display and the
 * forward panel. A handler changes the deck's own state, sends the host a key event, or does both,
 * and where the control has a named variable it writes the new position there or clears the press
 * to 0. Some also set the display frame slot. Range, units and ND layers are held for each side,
 * while the STD state and the preset pressure are shared by both pilots.
 */
#include "controls/actions/efis.h"

#include <algorithm>

#include "common/flight_data.h"
#include "controls/state.h"
#include "controls/state/glareshield_variables.h"
#include "displays/instruments/crew_alerts.h"
#include "displays/instruments/state.h"
#include "displays/nd/state.h"
#include "platform/key_events.h"
#include "platform/variables.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

using Variables = PerSide<NamedVariable>;

constexpr int kSlotAfterFpv = 7;
constexpr int kSlotAfterBaro = 6;

constexpr double kStandardInHg = 29.92;
// Standard pressure, 29.92, gives 16211.26 and is sent as 16211, which is 1013.2 hectopascals.
constexpr double kHostBaroUnitsPerInHg = 33.8637526 * 16;  // sixteenths of a hectopascal
constexpr double kInchStep = 0.01;
// About one hectopascal, as the preset is kept in inches whichever unit is selected.
constexpr double kHectopascalStepInHg = 0.03;

constexpr int kCancelledPerPress = 11;  // a page of messages
constexpr RealSeconds kRecallShown = 3_real_s;

void Toggle(bool& flag) { flag = !flag; }

void ClearBoth(const Variables& variables) {
  for (const Side side : kSides) WriteNamed(variables[side], 0);
}

void SendStep(Click click, KeyEvent down, KeyEvent up) {
  // Without this test, a click that is neither left nor right would count as a step down.
  if (click != Click::Other) SendKeyEvent(click == Click::Right ? up : down);
}

// A layer that the ND menu switched on is taken over, not switched off.
void ToggleLayer(NdLayer& layer) { layer = layer == NdLayer::Glareshield ? NdLayer::Off : NdLayer::Glareshield; }

// Button and layer are set together, so the next press of the button starts from what the ND was
// last told.
void SelectWeather(Side side, bool on) {
  efis[side].wxr_button = on;
  nd_settings[side].nd_wxr_on = on ? NdLayer::Glareshield : NdLayer::Off;
}

void CancelPageOfMessages() {
  int cancelled = 0;
  for (auto* list : {&crew_alerts.eicas_cautions, &crew_alerts.eicas_advisories}) {
    for (EicasMessage& message : *list) {
      // Messages cancelled earlier do not use up the page. With 8 cautions and 6 advisories
      // standing, one press cancels the 8 and the first 3 advisories.
      if (message.cancelled || cancelled == kCancelledPerPress) continue;
      message.cancelled = true;
      ++cancelled;
    }
  }
}

void RecallMessages() {
  for (auto* list : {&crew_alerts.eicas_cautions, &crew_alerts.eicas_advisories}) {
    for (EicasMessage& message : *list) message.cancelled = false;
    // An empty list does not start the timer, so a recall with nothing to show leaves it alone.
    if (!list->empty()) glareshield.eicas_recall_timer.Start(kRecallShown);
  }
}

void StepStandbyBrightness(Click click, const char* key_variable) {
  StepBrightness(standby_display.stby_brightness, click);
  WriteNamed(key_variable, 0);
}

}  // namespace

// Navigation display

void OnRangeKnob(Side side, Click click) {
  Efis& panel = efis[side];
  panel.rng_knob = std::clamp(panel.rng_knob + StepOf(click), 0, Count(kNdRangesNm) - 1);
  // Derived from the knob's index, which the clamp keeps inside the table, so the two must change
  // together.
  panel.rng_nm = kNdRangesNm[panel.rng_knob];
  WriteNamed(kRangeKnobs[side], panel.rng_knob);
  weather_radar.wxr_data_ready[side] = false;
}

void OnRangeCtrButton(Side side) { Toggle(efis[side].nd_ctr_on); }

void OnWxrButton(Side side) {
  SelectWeather(side, !efis[side].wxr_button);
  // Weather and terrain displace each other: switching one on puts the other out, but switching
  // one off does not bring the other back.
  if (efis[side].wxr_button) nd_settings[side].nd_terr_on = NdLayer::Off;
}

void OnTfcButton(Side side) { ToggleLayer(nd_settings[side].nd_tfc_on); }

void OnTerrButton(Side side) {
  ToggleLayer(nd_settings[side].nd_terr_on);
  if (IsOn(nd_settings[side].nd_terr_on)) SelectWeather(side, false);
}

// Primary flight display

void OnFpvButton(Side side) {
  Toggle(efis[side].fpv_on);
  WriteNamed(kFpvKeys[side], 0);
  frames.display_frame_slot = kSlotAfterFpv;
}

void OnMtrsButton(Side side) {
  Toggle(efis[side].mtrs_on);
  if (side == Side::Fo) WriteNamed(kMetresKeys.right, efis[side].mtrs_on);
}

void OnHudButton() { Toggle(glareshield.capt_hud_on); }

void OnMinimumsKnob(Click click) { SendStep(click, KeyEvent::MinimumsDown, KeyEvent::MinimumsUp); }

void OnRadioBaroKnob(Side side) {
  Toggle(efis[side].mins_baro);
  WriteNamed(kRadioBaroKnobs[side], efis[side].mins_baro);
}

void OnMinimumsResetButton() {
  MinimumsAlert& alert = glareshield.mins_alert_state;
  // Any state but None goes back to None, so a press either starts the reset or ends whatever is
  // there.
  alert = alert == MinimumsAlert::None ? MinimumsAlert::Reset : MinimumsAlert::None;
}

void OnBaroUnitsRing(Side side, Click click) {
  const BaroUnits units = click == Click::Left ? BaroUnits::Inches : BaroUnits::Hectopascals;
  // Only the variable is written here; the side's own units stay as they are until the poller
  // reads it.
  if (click != Click::Other) WriteNamed(kBaroUnitKnobs[side], static_cast<int>(units));
  frames.display_frame_slot = kSlotAfterBaro;
}

void OnBaroKnob(Side side, Click click) {
  // Outside STD the host's setting moves at once. In STD only the preset moves, and the host hears
  // of it at the next press of the STD button.
  if (!glareshield.baro_std_on) return SendStep(click, KeyEvent::BaroDown, KeyEvent::BaroUp);
  const double step = efis[side].baroset_units == BaroUnits::Inches ? kInchStep : kHectopascalStepInHg;
  glareshield.baro_preset_inhg += StepOf(click) * step;
}

void OnBaroStdButton(Side side) {
  Toggle(glareshield.baro_std_on);
  // Entering STD discards the earlier preset. Two clicks up in inches then make it 29.94, and the
  // press that leaves STD sends that as 16222.
  if (glareshield.baro_std_on) glareshield.baro_preset_inhg = kStandardInHg;
  SendKeyEvent(KeyEvent::PutBaro, Truncate(glareshield.baro_preset_inhg * kHostBaroUnitsPerInHg));
  WriteNamed(kBaroStdButtons[side], 0);
  frames.display_frame_slot = kSlotAfterBaro;
}

// EICAS

void OnEicasEngKey() {
  Toggle(glareshield.eicas_eng_button);
  ClearBoth(kEngKeys);
}

void OnEicasCancelRecallKey() {
  // Cancels while anything is shown and recalls once nothing is. The count comes last because both
  // branches change the cancelled marks.
  if (crew_alerts.shown_caution_count + crew_alerts.shown_advisory_count > 0) {
    CancelPageOfMessages();
  } else {
    RecallMessages();
  }
  CountUnrecalledEicasMessages();
}

// Standby display

void OnStbyAppButton() { Toggle(standby_display.stby_app_mode); }

void OnStbyBaroUnitsButton() {
  using enum StandbyBaroUnits;
  standby_display.stby_baro_units = standby_display.stby_baro_units == Hectopascals ? Inches : Hectopascals;
}

void OnStbyBrightnessIncrease() { StepStandbyBrightness(Click::Right, kMainStandbyPfdPlusButton); }

void OnStbyBrightnessDecrease() { StepStandbyBrightness(Click::Left, kMainStandbyPfdMinusButton); }

// Forward panel

void OnAirDataAttLSwitch() { Toggle(efis[Side::Capt].airdata_att_switch); }

void OnClockButton() {
  ClockMode& mode = glareshield.capt_mcp_clock_mode;
  // Reset, Running, Held and round again. The elapsed time is zeroed on the way back to Reset, not
  // at the start, so a held time stays readable until the next press.
  if (mode == ClockMode::Reset) {
    mode = ClockMode::Running;
  } else if (mode == ClockMode::Running) {
    mode = ClockMode::Held;
  } else {
    mode = ClockMode::Reset;
    sim_clock.et_minutes = 0;
    sim_clock.et_seconds = SimSeconds{};
  }
}

void OnMasterWarningButton() {
  // Has to be tested before the lamp is put out below. With no caution lit, the reset request and
  // the sound's flag stay untouched.
  if (annunciators.master_caution_lit) {
    annunciators.master_caution_reset = true;
    sounds.caution_sound_played = false;
  }
  annunciators.master_caution_lit = false;
  ClearBoth({kMasterWarningLamp, "ZX_MCP_AnnunR_WARN"});
  ClearBoth({kMasterCautionLamp, kMasterCautionLampRight});
  ClearBoth(kWarningButtons);
}

}  // namespace k40::deck
