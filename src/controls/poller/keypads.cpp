#include <string>
#include <utility>
#include <vector>

#include "cdu/keypad.h"
#include "cdu/state.h"
#include "controls/actions/efis.h"
#include "controls/poller/groups.h"
#include "controls/state/radios.h"
#include "interface/cdu_keys.h"
#include "interface/pedestal.h"
#include "support/numbers.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr NamedVariable kStandbyApproachButton = "ZX_MAIN_SPFD_APP_Button";
constexpr NamedVariable kStandbyBaroUnitsButton = "ZX_MAIN_SPFD_HPIN_Button";
constexpr NamedVariable kBaroKnobClicked = "zx_baro_clicked";
constexpr NamedVariable kMinimumsResetButton = "ZX_MCP_L_RB_RST_Button";

struct KeyPress {
  void (*press)(Side side, char key);
  char key;
};

void TurnPageBack(Side side, char /*key*/) { cdus[side].prev_page_key = true; }
void TurnPageOn(Side side, char /*key*/) { cdus[side].next_page_key = true; }

// A side's keys: their variables, and what each press does, in the same order.
struct Keypad {
  NamedVariableList variables;
  std::vector<KeyPress> presses;
};

Keypad KeypadOf(Side side) {
  std::vector<std::string> names;
  std::vector<KeyPress> presses;
  for (const KeypadKey& key : KeypadKeys()) {
    names.push_back(CduKeyVariable(side, key.name));
    presses.push_back({OnFmcKey, key.key});
  }
  names.push_back(CduKeyVariable(side, kKeypadPrevPage));
  presses.push_back({TurnPageBack, 0});
  names.push_back(CduKeyVariable(side, kKeypadNextPage));
  presses.push_back({TurnPageOn, 0});
  return {NamedVariableList(std::move(names)), std::move(presses)};
}

// Which keys were down at the last look, in the order of their variables.
PerSide<std::vector<bool>> keys_down;
[[maybe_unused]] const bool kept = start_values.Keep(keys_down);

// A cockpit model holds a key's variable at 1 for as long as a finger is on the key, or sets it and leaves it for us
// to clear. Either way a press is taken on the frame on which the key goes down, and once however long it is held;
// looking on every frame keeps the presses in the order in which they came, however short and quick. The variable is
// cleared, so that a model that leaves it set can press the key again.
void PollKeypad(Side side) {
  static const PerSide<Keypad> kKeypads{KeypadOf(Side::Capt), KeypadOf(Side::Fo)};
  const Keypad& keypad = kKeypads[side];
  std::vector<bool>& down = keys_down[side];
  down.resize(keypad.presses.size());
  for (std::size_t key = 0; key < keypad.presses.size(); ++key) {
    const bool was_down = down[key];
    down[key] = IsPressed(keypad.variables[key]);
    if (!down[key]) continue;
    WriteNamed(keypad.variables[key], 0);
    if (!was_down) keypad.presses[key].press(side, keypad.presses[key].key);
  }
}

}  // namespace

void PollKeypads() {
  for (const Side side : kSides) PollKeypad(side);
}

void PollTransponderAndStandbyControls() {
  receivers.transponder_knob = Truncate(ReadNamed(kTransponderKnob));
  if (TakePress(kStandbyApproachButton)) OnStbyAppButton();
  if (TakePress(kStandbyBaroUnitsButton)) OnStbyBaroUnitsButton();
  if (const auto click = TakeKnobClick(kBaroKnobClicked)) OnBaroKnob(Side::Capt, *click);
  if (TakePress(kMinimumsResetButton)) OnMinimumsResetButton();
}

}  // namespace k40::deck
