#include <algorithm>
#include <limits>
#include <span>

#include "host/cockpit/gauges.h"
#include "host/simulator.h"
#include "support/artwork/artwork.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::sim {
namespace {

using namespace artwork;

// What a control's keys write to its variable.
enum class Action {
  Select,  // 0, 1, 2... and it stays
  Press,   // 1, 2... which the module clears
  Hold,    // 1, 2... until the key is let go
  Show,    // nothing: a lamp
};
using enum Action;

struct Control {
  std::string_view label;
  Action action;
  std::string_view keys;  // parted by '|'
  std::string_view variable;
  std::string_view pulled{};  // a fire handle's position
};

constexpr Control kFireProtection[] = {
    {"L ENGINE HANDLE", Press, "TURN|PULL / PUSH", "ZX_AFT_ENG1_FIRE_HNDL_clicked", "ZX_AFT_ENG1_FIRE_HNDL"},
    {"R ENGINE HANDLE", Press, "TURN|PULL / PUSH", "ZX_AFT_ENG2_FIRE_HNDL_clicked", "ZX_AFT_ENG2_FIRE_HNDL"},
    {"APU HANDLE", Press, "TURN|PULL / PUSH", "ZX_OH_APU_FIRE_HNDL_clicked", "ZX_OH_APU_FIRE_HNDL"},
    {"ENGINE BOTTLE 1", Show, "DISCH", "ZX_AFT_ENGBTL_1_Annun"},
    {"ENGINE BOTTLE 2", Show, "DISCH", "ZX_AFT_ENGBTL_2_Annun"},
    {"APU BOTTLE", Show, "DISCH", "ZX_OH_Annun_APUBTL_DISCH"},
};

constexpr Control kOverhead[] = {
    {"CCR L", Press, "RESET", "ZX_OH_CCR_L_Button"},
    {"CABIN CHIME", Press, "PUSH", "ZX_OH_CAB_CHM_Button"},
    {"FWD OUTFLOW VALVE", Hold, "OPEN|CLOSE", "ZX_OH_OV_FWD_Switch_CLICKED"},
    {"AFT OUTFLOW VALVE", Hold, "OPEN|CLOSE", "ZX_OH_OV_AFT_Switch_CLICKED"},
    {"INDICATOR LIGHTS", Hold, "TEST", "ZX_annun_ovhd_test"},
    {"DOME LIGHT", Select, "OFF|ON", "ZX_OH_DOME_Knob"},
    {"GROUND POWER", Select, "AWAY|CONNECTED", "ext_power_avail"},
    {"LANDING ALTITUDE", Select, "AUTO|MAN", "zx_oh_ldg_alt_mode"},
};

constexpr Control kModeControlPanel[] = {
    {"SPEED KNOB", Press, "DECR|INCR", "ZX_MCP_Speed_knob_clicked"},
    {"SPEED INTERVENTION", Press, "PUSH", "SPD_INTV_knob"},
    {"HEADING KNOB", Press, "LEFT|RIGHT", "hdg_knob_clicked"},
    {"BANK LIMIT", Select, "AUTO|10|15|20|25|30", "ZX_MCP_BNK_LIMIT_Knob"},
    {"V/S WHEEL", Press, "DOWN|UP", "ZX_MCP_VS_TRIMWHEEL_clicked"},
    {"ALTITUDE KNOB", Press, "DECR|INCR", "alt_knob_clicked"},
    {"ALTITUDE STEP", Select, "AUTO|1000", "ZX_MCP_ALT_AUTO_Knob"},
    {"ALT INTERVENTION", Press, "PUSH", "ALT_INTV_knob"},
};

constexpr Control kGlareshield[] = {
    {"DATALINK ACCEPT", Press, "ACPT", "ZX_MCP_L_ACPT_Button"},
    {"DATALINK CANCEL", Press, "CANC", "ZX_MCP_L_CANC_Button"},
    {"DATALINK REJECT", Press, "RJCT", "ZX_MCP_L_RJCT_Button"},
    {"R FLIGHT DIRECTOR", Select, "OFF|ON", "ZX_MCP_R_FD_Switch"},
    {"HUD SYMBOLS", Select, "FULL|DECLUTTER", "ZX_Wheel_L_HUD_Button"},
    {"CHECKLIST", Press, "OPEN", "zx_open_checklist"},
};

constexpr Control kForwardPanel[] = {
    {"L AIR DATA / ATT", Select, "AUTO|ALTN", "ZX_MAIN_AIRDATA_ATT_L_Switch"},
    {"R AIR DATA / ATT", Select, "AUTO|ALTN", "ZX_MAIN_AIRDATA_ATT_R_Switch"},
    {"ALTERNATE GEAR", Select, "NORM|DOWN", "ZX_altn_gear_extend"},
    {"CREW OXYGEN", Hold, "TEST", "ZX_OXYGEN_TEST_Switch01"},
    {"EFB BRIGHTNESS", Press, "DIM|BRT", "ZX_EFB_L_DSPL_Button"},
};

constexpr Control kPedestal[] = {
    {"TRANSPONDER", Select, "STBY|ALT OFF|XPDR|TA|TA/RA", "ZX_AFT_Transponder_Knob"},
    {"IDENT", Press, "PUSH", "ZX_AFT_Transponder_Button"},
    {"VOR / ADF AUDIO", Select, "OFF|ON", "ZX_AFT_L_AUDIO_VOR_RECEIVE_Knob"},
    {"VOR / ADF SOURCE", Select, "VOR L|VOR R|ADF L|ADF R", "ZX_AFT_L_AUDIO_VOR_Knob"},
    {"APPROACH AUDIO", Select, "OFF|ON", "ZX_AFT_L_AUDIO_APP_RECEIVE_Knob"},
    {"APPROACH SOURCE", Select, "APP L|APP R|MKR", "ZX_AFT_L_AUDIO_APP_Knob"},
    {"OBSERVER AUDIO", Select, "CAPT|NORM|F/O", "ZX_AFT_OBS_Audio_Switch"},
    {"DOOR ACCESS", Select, "UNLKD|AUTO|DENY", "ZX_AFT_FD_DOOR_Switch"},
    {"STABILIZER L2", Select, "NORM|CUTOUT", "ZX_THQ_Stab_Norm_L2"},
    {"STABILIZER R2", Select, "NORM|CUTOUT", "ZX_THQ_Stab_Norm_R2"},
};

struct Group {
  std::string_view title;
  Rect plate;
  std::span<const Control> controls;
};

constexpr Size kSize{1500, 780};

constexpr Group kGroups[] = {
    {"OVERHEAD", {0, 0, 494, 450}, kOverhead},
    {"FIRE PROTECTION", {0, 456, 494, 324}, kFireProtection},
    {"MODE CONTROL PANEL", {503, 0, 494, 450}, kModeControlPanel},
    {"GLARESHIELD AND WHEEL", {503, 456, 494, 324}, kGlareshield},
    {"AFT PEDESTAL", {1006, 0, 494, 450}, kPedestal},
    {"FORWARD AND SIDE PANELS", {1006, 456, 494, 324}, kForwardPanel},
};

constexpr double kLabelWidth = 176;

Rect RowBox(const Group& group, int row) {
  const double pitch = (group.plate.height - 62) / Count(group.controls);
  return {group.plate.x + 14, group.plate.y + 50 + row * pitch, group.plate.width - 32, 38};
}

struct Key {
  std::string_view name;
  Rect box;
  int value;
};

std::vector<Key> KeysOf(const Control& control, Rect row) {
  const std::vector<std::string_view> names = Split(control.keys, '|');
  const double pitch = (row.width - kLabelWidth) / std::max(Count(names), 2);
  std::vector<Key> keys;
  for (int index = 0; index < Count(names); ++index) {
    const Rect box{row.x + kLabelWidth + index * pitch + 4, row.y, pitch - 4, row.height};
    keys.push_back({names[index], box, control.action == Select ? index : index + 1});
  }
  return keys;
}

void DrawControl(Canvas& canvas, const Control& control, Rect row, NamedVariables& variables) {
  constexpr double kTextSize = 13;
  const bool pulled = !control.pulled.empty() && variables.Get(control.pulled) > 0;
  const std::string label = std::string(control.label) + (pulled ? "\nPULLED" : "");
  DrawLabel(canvas, label, {row.x + kLabelWidth / 2, row.Centre().y}, kTextSize, pulled ? kAmberLight : kLettering);
  const std::vector<Key> keys = KeysOf(control, row);
  // One size for a row's names, that of the longest, so that none of them reads as lesser (ALT OFF among TA and XPDR).
  double name_size = std::numeric_limits<double>::infinity();
  for (const Key& key : keys) name_size = std::min(name_size, ModeKeyTextSize(key.box, key.name));
  for (const Key& key : keys) {
    const bool set = variables.Get(control.variable) == key.value;
    switch (control.action) {
      case Press: DrawKey(canvas, key.box, key.name, kTextSize); break;
      case Show: DrawLamp(canvas, key.box, {key.name, set, kAmberLight}); break;
      default: DrawModeKey(canvas, key.box, key.name, set, name_size);
    }
  }
}

void DrawGroups(Canvas& canvas, NamedVariables& variables) {
  for (const Group& group : kGroups) {
    DrawPlate(canvas, group.plate, 4);
    DrawBracket(canvas, group.title, {group.plate.Centre().x, group.plate.y + 26}, group.plate.width - 50, 16);
    for (int row = 0; row < Count(group.controls); ++row) {
      DrawControl(canvas, group.controls[row], RowBox(group, row), variables);
    }
  }
}

MouseRect KeyRect(const Control& control, const Key& key, NamedVariables& variables) {
  const MouseFlags mask = mouse::kLeftClick | (control.action == Hold ? mouse::kLeftRelease | mouse::kRepeat : 0);
  return {key.box, mask, [&control, &variables, value = key.value](Point, MouseFlags event) {
            variables.Set(control.variable, event == mouse::kLeftRelease ? 0 : value);
          }};
}

}  // namespace

Gauge SwitchesGauge(Simulator& simulator) {
  NamedVariables& variables = simulator.variables;
  Gauge gauge{.name = "SWITCHES", .size = kSize};
  gauge.elements = {{.paint = [&variables](Canvas& canvas) { DrawGroups(canvas, variables); }}};
  for (const Group& group : kGroups) {
    for (int row = 0; row < Count(group.controls); ++row) {
      const Control& control = group.controls[row];
      if (control.action == Show) continue;
      for (const Key& key : KeysOf(control, RowBox(group, row))) {
        gauge.mouse_rects.push_back(KeyRect(control, key, variables));
      }
    }
  }
  return gauge;
}

}  // namespace k40::sim
