#include <string>
#include <vector>

#include "cdu/keypad.h"
#include "cdu/state.h"
#include "controls/actions/efis.h"
#include "controls/poller/groups.h"
#include "controls/state/radios.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

struct KeyVariable {
  char key;
  std::string variable;
};

std::vector<KeyVariable> KeyVariables(Side side) {
  std::vector<KeyVariable> keys;
  for (const KeypadKey& key : KeypadKeys()) keys.push_back({key.key, KeypadVariable(side, key.name)});
  return keys;
}

void PollKeypad(Side side) {
  static const PerSide<std::vector<KeyVariable>> kKeys{KeyVariables(Side::Capt), KeyVariables(Side::Fo)};
  static const PerSide<std::string> kPrevPage{KeypadVariable(Side::Capt, kKeypadPrevPage),
                                              KeypadVariable(Side::Fo, kKeypadPrevPage)};
  static const PerSide<std::string> kNextPage{KeypadVariable(Side::Capt, kKeypadNextPage),
                                              KeypadVariable(Side::Fo, kKeypadNextPage)};

  for (const auto& [key, variable] : kKeys[side]) {
    if (TakePress(variable)) OnFmcKey(side, key);
  }
  if (TakePress(kPrevPage[side])) cdus[side].prev_page_key = true;
  if (TakePress(kNextPage[side])) cdus[side].next_page_key = true;
}

}  // namespace

void PollKeypads() {
  for (const Side side : kSides) PollKeypad(side);
  receivers.transponder_knob = Truncate(ReadNamed("ZX_AFT_Transponder_Knob"));
  if (TakePress("ZX_MAIN_SPFD_APP_Button")) OnStbyAppButton();
  if (TakePress("ZX_MAIN_SPFD_HPIN_Button")) OnStbyBaroUnitsButton();
  if (const auto click = TakeKnobClick("zx_baro_clicked")) OnBaroKnob(Side::Capt, *click);
  if (TakePress("ZX_MCP_L_RB_RST_Button")) OnMinimumsResetButton();
}

}  // namespace k40::deck
