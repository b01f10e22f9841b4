#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "controls/actions/display_select.h"
#include "controls/actions/efis.h"
#include "controls/actions/mcp.h"
#include "controls/actions/side_panels.h"
#include "controls/poller/groups.h"
#include "controls/state.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr double kGroundPowerBelowKnots = 2.0;

using Variables = PerSide<const char*>;

struct TwinKey {
  Variables variable;
  void (*action)(Side);
};

constexpr TwinKey kEfisKeys[] = {
    {{"ZX_MCP_L_CANRCL_Button", "ZX_MCP_R_CANRCL_Button"}, [](Side) { OnEicasCancelRecallKey(); }},
    {{"ZX_MCP_L_RNG_CTR_Button", "ZX_MCP_R_RNG_CTR_Button"}, OnRangeCtrButton},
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
    {MfdHalf::Left,
     {"ZX_MCP_L_MFD_L_Button", "ZX_MCP_R_MFD_L_Button"},
     {"ZX_MCP_L_MFD_L_GREEN", "ZX_MCP_R_MFD_L_GREEN"}},
    {MfdHalf::Right,
     {"ZX_MCP_L_MFD_R_Button", "ZX_MCP_R_MFD_R_Button"},
     {"ZX_MCP_L_MFD_R_GREEN", "ZX_MCP_R_MFD_R_GREEN"}},
};

struct FormatKeyVariables {
  FormatKey key;
  Variables glareshield;
  Variables keypad;
};

constexpr FormatKeyVariables kFormatKeys[] = {
    {FormatKey::Sys, {"ZX_MCP_L_SYS_Button", "ZX_MCP_R_SYS_Button"}, {"ZX_FMC_L_SYS_Button", "ZX_FMC_R_SYS_Button"}},
    {FormatKey::Cdu, {"ZX_MCP_L_CDU_Button", "ZX_MCP_R_CDU_Button"}, {"ZX_FMC_L_CDU_Button", "ZX_FMC_R_CDU_Button"}},
    {FormatKey::Info,
     {"ZX_MCP_L_INFO_Button", "ZX_MCP_R_INFO_Button"},
     {"ZX_FMC_L_INFO_Button", "ZX_FMC_R_INFO_Button"}},
    {FormatKey::Chkl,
     {"ZX_MCP_L_CHKL_Button", "ZX_MCP_R_CHKL_Button"},
     {"ZX_FMC_L_CHKL_Button", "ZX_FMC_R_CHKL_Button"}},
    {FormatKey::Comm,
     {"ZX_MCP_L_COMM_Button", "ZX_MCP_R_COMM_Button"},
     {"ZX_FMC_L_COMM_Button", "ZX_FMC_R_COMM_Button"}},
    {FormatKey::Nd, {"ZX_MCP_L_ND_Button", "ZX_MCP_R_ND_Button"}, {"ZX_FMC_L_ND_Button", "ZX_FMC_R_ND_Button"}},
};

constexpr Variables kRangeKnobs{"ZX_MCP_L_RANGE_Knob", "ZX_MCP_R_RANGE_Knob"};
constexpr Variables kEicasKeys{"ZX_MCP_L_EICAS_Button", "ZX_MCP_R_EICAS_Button"};
constexpr Variables kFlightDirectors{"ZX_MCP_L_FD_Switch", "ZX_MCP_R_FD_Switch"};
constexpr Variables kRadioBaroKnobs{"ZX_MCP_L_RADIO_BARO_Knob", "ZX_MCP_R_RADIO_BARO_Knob"};
constexpr Variables kBaroUnitKnobs{"ZX_MCP_L_BAROSET_Knob", "ZX_MCP_R_BAROSET_Knob"};
constexpr Variables kEngKeys{"ZX_MCP_L_ENG_Button", "ZX_MCP_R_ENG_Button"};
constexpr Variables kFpvKeys{"ZX_MCP_L_FPV_Button", "ZX_MCP_R_FPV_Button"};
constexpr Variables kMetresKeys{"ZX_MCP_L_MTRS_Button", "ZX_MCP_R_MTRS_Button"};

int sel_rb_knob_last = 0;
[[maybe_unused]] const bool kept = start_values.Keep(sel_rb_knob_last);

// The knob turns without end, so only the way it went counts.
void PollMinimumsKnob() {
  const double position = ReadNamed("ZX_MCP_L_SEL_RB_Knob");
  if (position != sel_rb_knob_last) OnMinimumsKnob(Truncate(position) >= sel_rb_knob_last ? Click::Right : Click::Left);
  sel_rb_knob_last = Truncate(position);
}

void PollRangeKnob(Side side) {
  const double position = ReadNamed(kRangeKnobs[side]);
  if (position != efis[side].rng_knob) OnRangeKnob(side, position < efis[side].rng_knob ? Click::Left : Click::Right);
}

void PollMasterWarningButtons() {
  const bool captain = TakePress("ZX_MCP_L_WARNING_Button");
  const bool first_officer = TakePress("ZX_MCP_R_WARNING_Button");
  if (captain || first_officer) OnMasterWarningButton();
}

void PollMfdKeys(Side side) {
  for (const MfdKey& key : kMfdKeys) {
    WriteNamed(key.lamp[side], electrical.power_level >= kBatteryPower && efis[side].dsp_mode_button == key.half);
  }
  for (const MfdKey& key : kMfdKeys) {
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
  constexpr const char* kRequest = "ext_power_avail";
  bool& connected = electrical.fwd_ext_pwr_avail;
  if (ReadNamed(kRequest) == connected) return;
  connected = !connected && IsOnGround() && flight.ground_speed < kGroundPowerBelowKnots;
  if (connected) sounds.click_sound_request = ClickCode::GroundPower;
  WriteNamed(kRequest, connected);
}

}  // namespace

void PollUrgentControls() {
  // ACPT and RJCT do nothing but spring back.
  TakePress("ZX_MCP_L_ACPT_Button");
  if (TakePress("ZX_MCP_L_CANC_Button")) OnCommCancelKey();
  TakePress("ZX_MCP_L_RJCT_Button");
  if (TakePress("ZX_MCP_Clock_L_Button")) OnClockButton();
  if (TakePress("ZX_MCP_Clock_R_Button")) OnClockButton();
  PollMinimumsKnob();
  // The autoflight server needs this press too, and clears it.
  if (IsPressed("ALT_INTV_knob")) ApplyAltitudeIntervention(0);
}

void PollDisplayControls() {
  for (const Side side : kSides) PollRangeKnob(side);
  for (const TwinKey& key : kEfisKeys) {
    for (const Side side : kSides) {
      if (TakePress(key.variable[side])) key.action(side);
    }
  }
  if (ReadNamed("ZX_MAIN_AIRDATA_ATT_L_Switch") != efis[Side::Capt].airdata_att_switch) OnAirDataAttLSwitch();
  PollMasterWarningButtons();
  for (const Side side : kSides) PollMfdKeys(side);
  PollFormatKeys();
  for (const Side side : kSides) {
    autoflight.fd_switch[side] = Truncate(ReadNamed(kFlightDirectors[side])) != 0;
    if (ReadNamed(kRadioBaroKnobs[side]) != efis[side].mins_baro) OnRadioBaroKnob(side);
    const bool inches = Truncate(ReadNamed(kBaroUnitKnobs[side])) == static_cast<int>(BaroUnits::Inches);
    efis[side].baroset_units = inches ? BaroUnits::Inches : BaroUnits::Hectopascals;
  }
  if (IsPressed("ZX_MCP_L_BRST_STD_Button")) OnBaroStdButton(Side::Capt);
  if (TakePress("ZX_MCP_L_NDMAP_Knob_PUSH")) OnNdMapKnobPush(Side::Capt);
}

void PollForwardPanel() {
  PollGroundPowerRequest();
  if (ReadNamed("ZX_Wheel_L_HUD_Button") != glareshield.capt_hud_on) OnHudButton();
  for (const Side side : kSides) {
    if (IsPressed(kEngKeys[side])) OnEicasEngKey();
    if (IsPressed(kFpvKeys[side])) OnFpvButton(side);
    if (ReadNamed(kMetresKeys[side]) != efis[side].mtrs_on) OnMtrsButton(side);
  }
  landing_gear.autobrake_switch = static_cast<Autobrake>(Truncate(ReadNamed("auto_brake_switch")));
  if (const auto click = TakeKnobClick("zx_cpt_nd_knob_clicked")) OnNdMapKnob(Side::Capt, *click);
  if (const double turn = ReadNamed("ZX_EFB_L_DSPL_Button"); turn > 0) OnEfbLeftBrightnessKnob(KnobClick(turn));
}

}  // namespace k40::deck
