/*
 * Shows six panels of cockpit controls as rows of labelled keys and lamps, each row bound to one
 * named variable. The tables below drive everything: painting and mouse handling both work out
 * their boxes through RowBox and KeysOf, so what is drawn and what can be clicked coincide. A
 * click writes the key's number to the variable, and the next painting reads the variable back, so
 * no switch position is stored here. The handlers refer to the tables and the simulator's
 * variables, both of which must outlive the gauge.
 */
#include <algorithm>
#include <limits>
#include <span>

#include "host/cockpit/forward_panel_variables.h"
#include "host/cockpit/gauges.h"
#include "host/cockpit/glareshield_variables.h"
#include "host/cockpit/overhead_variables.h"
#include "host/cockpit/pedestal_variables.h"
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

// The place of a name in `keys` decides the number written, so reordering or inserting names
// changes what the keys do.
struct Control {
  std::string_view label;
  Action action;
  std::string_view keys;  // parted by '|'
  std::string_view variable;
  // Empty for controls other than fire handles; a value above 0 adds PULLED to the label.
  std::string_view pulled{};  // a fire handle's position
};

// TURN writes 1 and PULL / PUSH writes 2 to the clicked variable, while the handle's position is
// read from the other one.
constexpr Control kFireProtection[] = {
    {"L ENGINE HANDLE", Press, "TURN|PULL / PUSH", kLeftEngineFireHandleClicked, kLeftEngineFireHandle},
    {"R ENGINE HANDLE", Press, "TURN|PULL / PUSH", kRightEngineFireHandleClicked, kRightEngineFireHandle},
    {"APU HANDLE", Press, "TURN|PULL / PUSH", kApuFireHandleClicked, kApuFireHandle},
    {"ENGINE BOTTLE 1", Show, "DISCH", kEngineBottle1Lamp},
    {"ENGINE BOTTLE 2", Show, "DISCH", kEngineBottle2Lamp},
    {"APU BOTTLE", Show, "DISCH", kApuBottleDischargeLamp},
};

constexpr Control kOverhead[] = {
    {"CCR L", Press, "RESET", kCcrLeftResetButton},
    {"CABIN CHIME", Press, "PUSH", kCabinChimeButton},
    {"FWD OUTFLOW VALVE", Hold, "OPEN|CLOSE", kForwardOutflowValveClicked},
    {"AFT OUTFLOW VALVE", Hold, "OPEN|CLOSE", kAftOutflowValveClicked},
    {"INDICATOR LIGHTS", Hold, "TEST", kIndicatorLightsTestSwitch},
    {"DOME LIGHT", Select, "OFF|ON", kDomeLightKnob},
    {"GROUND POWER", Select, "AWAY|CONNECTED", kExternalPowerAvailable},
    {"LANDING ALTITUDE", Select, "AUTO|MAN", kLandingAltitudeSelector},
};

// The numbers written are places and not the values on the keys: the bank limit's 25 writes 4, and
// the altitude step's 1000 writes 1.
constexpr Control kModeControlPanel[] = {
    {"SPEED KNOB", Press, "DECR|INCR", kSpeedKnobClicked},
    {"SPEED INTERVENTION", Press, "PUSH", kSpeedInterventionKnob},
    {"HEADING KNOB", Press, "LEFT|RIGHT", kHeadingKnobClicked},
    {"BANK LIMIT", Select, "AUTO|10|15|20|25|30", kBankLimitKnob},
    {"V/S WHEEL", Press, "DOWN|UP", kVerticalSpeedWheelClicked},
    {"ALTITUDE KNOB", Press, "DECR|INCR", kAltitudeKnobClicked},
    {"ALTITUDE STEP", Select, "AUTO|1000", kAltitudeStepKnob},
    {"ALT INTERVENTION", Press, "PUSH", kAltitudeInterventionKnob},
};

constexpr Control kGlareshield[] = {
    {"DATALINK ACCEPT", Press, "ACPT", kDatalinkAcceptButton},
    {"DATALINK CANCEL", Press, "CANC", kDatalinkCancelButton},
    {"DATALINK REJECT", Press, "RJCT", kDatalinkRejectButton},
    {"R FLIGHT DIRECTOR", Select, "OFF|ON", kRightFlightDirectorSwitch},
    {"HUD SYMBOLS", Select, "FULL|DECLUTTER", kHudSymbolsButton},
    {"CHECKLIST", Press, "OPEN", kOpenChecklist},
};

constexpr Control kForwardPanel[] = {
    {"L AIR DATA / ATT", Select, "AUTO|ALTN", kLeftAirDataAttitudeSwitch},
    {"R AIR DATA / ATT", Select, "AUTO|ALTN", kRightAirDataAttitudeSwitch},
    {"ALTERNATE GEAR", Select, "NORM|DOWN", kAlternateGearSwitch},
    {"CREW OXYGEN", Hold, "TEST", kCrewOxygenTestSwitch},
    {"EFB BRIGHTNESS", Press, "DIM|BRT", kLeftEfbDisplayButton},
};

// Ten rows are all this plate holds at the present row height; see RowBox.
constexpr Control kPedestal[] = {
    {"TRANSPONDER", Select, "STBY|ALT OFF|XPDR|TA|TA/RA", kTransponderModeKnob},
    {"IDENT", Press, "PUSH", kTransponderIdentButton},
    {"VOR / ADF AUDIO", Select, "OFF|ON", kVorAdfAudioKnob},
    {"VOR / ADF SOURCE", Select, "VOR L|VOR R|ADF L|ADF R", kVorAdfSourceKnob},
    {"APPROACH AUDIO", Select, "OFF|ON", kApproachAudioKnob},
    {"APPROACH SOURCE", Select, "APP L|APP R|MKR", kApproachSourceKnob},
    {"OBSERVER AUDIO", Select, "CAPT|NORM|F/O", kObserverAudioSwitch},
    {"DOOR ACCESS", Select, "UNLKD|AUTO|DENY", kDoorAccessSwitch},
    {"STABILIZER L2", Select, "NORM|CUTOUT", kStabiliserL2CutoutSwitch},
    {"STABILIZER R2", Select, "NORM|CUTOUT", kStabiliserR2CutoutSwitch},
};

// `controls` only views its table, which therefore has to be static.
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

// Rows share the height left after 62 units for title and margins, but each stays 38 tall. Ten
// rows on a plate of 450 are 38.8 apart and just fit; an eleventh would make them 35.3 apart and
// overlap. A plate of 324 holds six.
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
  // Counting at least two keys keeps a lone one at half the space instead of the full width: with
  // 286 units left of the row, one key or two are 139 wide each, and six are about 44.
  const double pitch = (row.width - kLabelWidth) / std::max(Count(names), 2);
  std::vector<Key> keys;
  for (int index = 0; index < Count(names); ++index) {
    const Rect box{row.x + kLabelWidth + index * pitch + 4, row.y, pitch - 4, row.height};
    // Only Select starts at 0. The other actions start at 1, because 0 means released or cleared,
    // and a lamp lights at 1.
    keys.push_back({names[index], box, control.action == Select ? index : index + 1});
  }
  return keys;
}

void DrawControl(Canvas& canvas, const Control& control, Rect row, NamedVariables& variables) {
  constexpr double kTextSize = 13;
  // The name is checked first, so that the variable is looked up only for controls that have one.
  const bool pulled = !control.pulled.empty() && variables.Get(control.pulled) > 0;
  const std::string label = std::string(control.label) + (pulled ? "\nPULLED" : "");
  DrawLabel(canvas, label, {row.x + kLabelWidth / 2, row.Centre().y}, kTextSize, pulled ? kAmberLight : kLettering);
  const std::vector<Key> keys = KeysOf(control, row);
  // One size for a row's names, that of the longest, so that none of them reads as lesser (ALT OFF among TA and XPDR).
  double name_size = std::numeric_limits<double>::infinity();
  // Starting from infinity, the smallest size that any key of the row needs wins.
  for (const Key& key : keys) name_size = std::min(name_size, ModeKeyTextSize(key.box, key.name));
  for (const Key& key : keys) {
    // Compares with the exact number, so a variable holding a value that no key has leaves the
    // whole row unlit.
    const bool set = variables.Get(control.variable) == key.value;
    switch (control.action) {
      // A pressed key never shows as set, since the module clears its variable.
      case Press: DrawKey(canvas, key.box, key.name, kTextSize); break;
      case Show: DrawLamp(canvas, key.box, {key.name, set, kAmberLight}); break;
      // Select and Hold come here: a selected key stays lit, and a held one is lit until its
      // release writes 0.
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
  // Only Hold asks for the release, which it needs to write the 0, and for repeats, which write
  // the same number again while the key is down.
  const MouseFlags mask = mouse::kLeftClick | (control.action == Hold ? mouse::kLeftRelease | mouse::kRepeat : 0);
  // The number is copied because the caller's keys are temporary, whereas the control lives in a
  // static table and can be held by reference.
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
      // Lamps get no mouse area, so nothing here writes to their variables.
      if (control.action == Show) continue;
      for (const Key& key : KeysOf(control, RowBox(group, row))) {
        gauge.mouse_rects.push_back(KeyRect(control, key, variables));
      }
    }
  }
  return gauge;
}

}  // namespace k40::sim
