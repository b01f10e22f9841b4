/*
 * Reads the named variables of the glareshield and the forward panel and turns them into action
 * calls or direct writes to the shared cockpit state. Momentary keys are mostly taken, which
 * clears their variable; some are only read and stay set. Several knobs and switches are compared
 * with the state, and a difference counts as a movement. LightMfdKeyLamps goes the other way and
 * writes variables from the state. The only values kept here are the last position of the minimums
 * knob and the pace of the lamps, both handed to start_values.
 */
#include "interface/glareshield.h"
#include "common/cycle.h"
#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "common/simulated_pace.h"
#include "controls/actions/display_select.h"
#include "controls/actions/efis.h"
#include "controls/actions/mcp.h"
#include "controls/actions/side_panels.h"
#include "controls/poller/groups.h"
#include "controls/state.h"
#include "controls/state/glareshield_variables.h"
#include "interface/flight_controls.h"
#include "interface/power.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr NamedVariable kMinimumsSelector = "ZX_MCP_L_SEL_RB_Knob";
constexpr PerSide<NamedVariable> kClockButtons = {"ZX_MCP_Clock_L_Button", "ZX_MCP_Clock_R_Button"};
constexpr NamedVariable kMapKnobPush = "ZX_MCP_L_NDMAP_Knob_PUSH";
constexpr NamedVariable kMapKnobClicked = "zx_cpt_nd_knob_clicked";

constexpr double kGroundPowerBelowKnots = 2.0;

using Variables = PerSide<NamedVariable>;

struct TwinKey {
  Variables variable;
  void (*action)(Side);
};

// The first action ignores its side, so the cancel/recall key does the same from either one.
constexpr TwinKey kEfisKeys[] = {
    {{"ZX_MCP_L_CANRCL_Button", "ZX_MCP_R_CANRCL_Button"}, [](Side) { OnEicasCancelRecallKey(); }},
    {kRangeCentreButtons, OnRangeCtrButton},
    {{"ZX_MCP_L_WXR_Button", "ZX_MCP_R_WXR_Button"}, OnWxrButton},
    {{"ZX_MCP_L_TFC_Button", "ZX_MCP_R_TFC_Button"}, OnTfcButton},
    {{"ZX_MCP_L_TERR_Button", "ZX_MCP_R_TERR_Button"}, OnTerrButton},
};

struct MfdKey {
  MfdHalf half;
  Variables button;
  Variables lamp;
};

constexpr MfdKey kMfdKeys[] = {
    {MfdHalf::Left, {kLeftMfdLeftButton, kRightMfdLeftButton}, {kLeftMfdLeftGreen, kRightMfdLeftGreen}},
    {MfdHalf::Right, {kLeftMfdRightButton, kRightMfdRightButton}, {kLeftMfdRightGreen, kRightMfdRightGreen}},
};

struct FormatKeyVariables {
  FormatKey key;
  Variables glareshield;
  Variables keypad;
};

constexpr FormatKeyVariables kFormatKeys[] = {
    {FormatKey::Sys, kSysButtons, kFmcSysButtons},    {FormatKey::Cdu, kCduButtons, kFmcCduButtons},
    {FormatKey::Info, kInfoButtons, kFmcInfoButtons}, {FormatKey::Chkl, kChecklistButtons, kFmcChecklistButtons},
    {FormatKey::Comm, kCommButtons, kFmcCommButtons}, {FormatKey::Nd, kNdButtons, kFmcNdButtons},
};

int sel_rb_knob_last = 0;
// Only the call to Keep matters; the constant gives it a place to run during initialisation, after
// the variable it refers to.
[[maybe_unused]] const bool kept = start_values.Keep(sel_rb_knob_last);

// The knob turns without end, so only the way it went counts.
void PollMinimumsKnob() {
  const double position = ReadNamed(kMinimumsSelector);
  // With 5 as the last position, a reading of 6 is a right click and a reading of 4 a left one.
  // However far the knob has moved, a look gives one click.
  if (position != sel_rb_knob_last) OnMinimumsKnob(Truncate(position) >= sel_rb_knob_last ? Click::Right : Click::Left);
  sel_rb_knob_last = Truncate(position);
}

void PollRangeKnob(Side side) {
  const double position = ReadNamed(kRangeKnobs[side]);
  // The new position is not stored here. The click comes again at the next look unless rng_knob
  // and the variable agree by then.
  if (position != efis[side].rng_knob) OnRangeKnob(side, position < efis[side].rng_knob ? Click::Left : Click::Right);
}

void PollMasterWarningButtons() {
  // Both presses are taken before they are combined. With the calls inside the condition, || would
  // skip the second one when the first succeeds, and that press would be acted on at a later look.
  const bool captain = TakePress(kWarningButtons.left);
  const bool first_officer = TakePress(kWarningButtons.right);
  if (captain || first_officer) OnMasterWarningButton();
}

void PollMfdKeys(Side side) {
  for (const MfdKey& key : kMfdKeys) {
    // The variable is read without being cleared, so OnMfdKey is called at each look for as long
    // as it stays set.
    if (IsPressed(key.button[side])) OnMfdKey(side, key.half);
  }
}

void PollFormatKeys() {
  for (const Side side : kSides) {
    for (const FormatKeyVariables& format : kFormatKeys) {
      if (TakePress(format.glareshield[side])) OnDspKey(side, format.key);
    }
    if (TakePress(kEicasKeys[side])) OnDspEicasKey();
  }
  for (const Side side : kSides) {
    for (const FormatKeyVariables& format : kFormatKeys) {
      if (TakePress(format.keypad[side])) OnLowerMfdKey(side, format.key);
    }
  }
}

void PollGroundPowerRequest() {
  static constexpr NamedVariable kRequest = kExternalPower;
  // A reference, so the assignment below changes the electrical state itself.
  bool& connected = electrical.fwd_ext_pwr_avail;
  if (ReadNamed(kRequest) == connected) return;
  // A request that differs from the state is a toggle. Disconnecting is always granted; connecting
  // needs the aircraft on the ground and slower than 2 knots.
  connected = !connected && IsOnGround() && flight.ground_speed < kGroundPowerBelowKnots;
  if (connected) sounds.click_sound_request = ClickCode::GroundPower;
  // The outcome is written back so that a refused request does not linger: asked for at 5 knots,
  // the state stays false, the variable returns to 0, and the next look leaves early.
  WriteNamed(kRequest, connected);
}

// The lamps light with the power as many simulated seconds after it comes as at real time, however fast time runs.
SimulatedPace mfd_key_lamps_pace{.longest_gap = kMfdKeyLampsLongestGap};
[[maybe_unused]] const bool pace_kept = start_values.Keep(mfd_key_lamps_pace);

}  // namespace

// With the display controls, before a press is taken, so that a pressed key's lamp follows on the next look.
void LightMfdKeyLamps() {
  if (!mfd_key_lamps_pace.IsDue(AnySlotPassed(kDisplayControlsSlots))) return;
  for (const Side side : kSides) {
    for (const MfdKey& key : kMfdKeys) {
      // Unlit lamps are written too, which puts out the old one when the other half is chosen.
      // Below battery power both go dark, whatever is selected.
      WriteNamed(key.lamp[side], electrical.power_level >= kBatteryPower && efis[side].dsp_mode_button == key.half);
    }
  }
}

void PollUrgentControls() {
  // ACPT and RJCT do nothing but spring back.
  TakePress(kLeftAcceptButton);
  if (TakePress(kLeftCancelButton)) OnCommCancelKey();
  TakePress(kLeftRejectButton);
  if (TakePress(kClockButtons.left)) OnClockButton();
  if (TakePress(kClockButtons.right)) OnClockButton();
  PollMinimumsKnob();
  // The autoflight server needs this press too, and clears it.
  if (IsPressed(kAltIntvKnob)) ApplyAltitudeIntervention(0);
}

void PollDisplayControls() {
  for (const Side side : kSides) PollRangeKnob(side);
  for (const TwinKey& key : kEfisKeys) {
    for (const Side side : kSides) {
      if (TakePress(key.variable[side])) key.action(side);
    }
  }
  // This calls for an action whenever the switch and the state differ, whichever of them changed.
  if (ReadNamed(kMainAirdataAttSwitches.left) != efis[Side::Capt].airdata_att_switch) OnAirDataAttLSwitch();
  PollMasterWarningButtons();
  for (const Side side : kSides) PollMfdKeys(side);
  PollFormatKeys();
  PollFlightDirectorSwitches();
  for (const Side side : kSides) {
    if (ReadNamed(kRadioBaroKnobs[side]) != efis[side].mins_baro) OnRadioBaroKnob(side);
    // Any position other than that of Inches counts as hectopascals.
    const bool inches = Truncate(ReadNamed(kBaroUnitKnobs[side])) == static_cast<int>(BaroUnits::Inches);
    efis[side].baroset_units = inches ? BaroUnits::Inches : BaroUnits::Hectopascals;
  }
  if (IsPressed(kBaroStdButtons.left)) OnBaroStdButton(Side::Capt);
  if (TakePress(kMapKnobPush)) OnNdMapKnobPush(Side::Capt);
}

void PollFlightDirectorSwitches() {
  // The state is set outright and not toggled, so extra calls between the regular looks do no
  // harm.
  for (const Side side : kSides) autoflight.fd_switch[side] = Truncate(ReadNamed(kFlightDirectors[side])) != 0;
}

void PollForwardPanel() {
  PollGroundPowerRequest();
  if (ReadNamed(kWheelLeftHudButton) != glareshield.capt_hud_on) OnHudButton();
  for (const Side side : kSides) {
    // These keys are not cleared here, and the ENG action runs once for each side whose key is
    // set.
    if (IsPressed(kEngKeys[side])) OnEicasEngKey();
    if (IsPressed(kFpvKeys[side])) OnFpvButton(side);
    if (ReadNamed(kMetresKeys[side]) != efis[side].mtrs_on) OnMtrsButton(side);
  }
  landing_gear.autobrake_switch = static_cast<Autobrake>(Truncate(ReadNamed(kAutoBrakeSwitch)));
  if (const auto click = TakeKnobClick(kMapKnobClicked)) OnNdMapKnob(Side::Capt, *click);
  // Zero and negative values are ignored; 1 turns the brightness knob left and another positive
  // value, such as 2, turns it right. Unlike the map knob above, the variable is not cleared here.
  if (const double turn = ReadNamed(kEfbLeftDisplayButton); turn > 0) OnEfbLeftBrightnessKnob(KnobClick(turn));
}

}  // namespace k40::deck
