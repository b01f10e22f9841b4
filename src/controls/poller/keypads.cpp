#include <string>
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

struct KeyVariable {
  std::string variable;
  void (*press)(Side side, char key);
  char key;
};

void TurnPageBack(Side side, char /*key*/) { cdus[side].prev_page_key = true; }
void TurnPageOn(Side side, char /*key*/) { cdus[side].next_page_key = true; }

std::vector<KeyVariable> KeyVariables(Side side) {
  std::vector<KeyVariable> keys;
  for (const KeypadKey& key : KeypadKeys()) keys.push_back({CduKeyVariable(side, key.name), OnFmcKey, key.key});
  keys.push_back({CduKeyVariable(side, kKeypadPrevPage), TurnPageBack, 0});
  keys.push_back({CduKeyVariable(side, kKeypadNextPage), TurnPageOn, 0});
  return keys;
}

// Which keys were down at the last look, in the order of their variables.
PerSide<std::vector<bool>> keys_down;
[[maybe_unused]] const bool kept = start_values.Keep(keys_down);

// A cockpit model holds a key's variable at 1 for as long as a finger is on the key, or sets it and leaves it for us
// to clear. Either way a press is taken on the frame on which the key goes down, and once however long it is held;
// looking on every frame keeps the presses in the order in which they came, however short and quick. The variable is
// cleared, so that a model that leaves it set can press the key again.
void PollKeypad(Side side) {
  static const PerSide<std::vector<KeyVariable>> kKeys{KeyVariables(Side::Capt), KeyVariables(Side::Fo)};
  std::vector<bool>& down = keys_down[side];
  down.resize(kKeys[side].size());
  for (std::size_t key = 0; key < kKeys[side].size(); ++key) {
    const KeyVariable& variable = kKeys[side][key];
    const bool was_down = down[key];
    down[key] = IsPressed(variable.variable);
    if (!down[key]) continue;
    WriteNamed(variable.variable, 0);
    if (!was_down) variable.press(side, variable.key);
  }
}

}  // namespace

void PollKeypads() {
  for (const Side side : kSides) PollKeypad(side);
}

void PollTransponderAndStandbyControls() {
  receivers.transponder_knob = Truncate(ReadNamed(kTransponderKnob));
  if (TakePress("ZX_MAIN_SPFD_APP_Button")) OnStbyAppButton();
  if (TakePress("ZX_MAIN_SPFD_HPIN_Button")) OnStbyBaroUnitsButton();
  if (const auto click = TakeKnobClick("zx_baro_clicked")) OnBaroKnob(Side::Capt, *click);
  if (TakePress("ZX_MCP_L_RB_RST_Button")) OnMinimumsResetButton();
}

}  // namespace k40::deck
