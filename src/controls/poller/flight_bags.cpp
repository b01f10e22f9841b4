/*
 * Turns presses of the flight bags' bezel keys, which arrive as named variables, into action calls
 * and key events. Each look serves the top keys first, then the sixteen line keys of each side,
 * then the chart keys. A press is cleared before its action runs, so it is acted on once, and
 * several keys set at the same look are served in that order.
 */
#include <string>
#include <vector>

#include "controls/poller/groups.h"
#include "efb/bezel/keys.h"
#include "efb/charts.h"
#include "efb/touch.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr int kLineKeysPerEdge = 8;

struct BezelKey {
  NamedVariable variable;
  void (*action)();
};

constexpr BezelKey kTopKeys[] = {
    {"ZX_EFB_L_MENU_Button", OnEfbMenuKey},
    {"ZX_EFB_R_MENU_Button", OnEfbMenuKey},
    {"ZX_EFB_L_REDIRECT_Button", OnEfbRedirectKey},
    {"ZX_EFB_R_REDIRECT_Button", OnEfbRedirectKey},
    {"ZX_EFB_L_PGUP_Button", OnEfbUpKey},
    {"ZX_EFB_L_PGDN_Button", OnEfbPageDownKey},
    {"ZX_EFB_R_PGUP_Button", OnEfbPageUpKey},
    {"ZX_EFB_R_PGDN_Button", OnEfbPageDownKey},
    {"ZX_EFB_L_XFR_Button", OnEfbXfrKey},
    {"ZX_EFB_R_XFR_Button", OnEfbXfrKey},
    {"ZX_EFB_L_PWR_Button", [] { OnEfbPowerButton(Side::Capt); }},
    {"ZX_EFB_R_PWR_Button", [] { OnEfbPowerButton(Side::Fo); }},
};

constexpr BezelKey kChartKeys[] = {
    {"ZX_EFB_L_ZOOMIN_Button", EfbChartZoomIn}, {"ZX_EFB_L_ZOOMOUT_Button", EfbChartZoomOut},
    {"ZX_EFB_L_UP_Button", OnEfbUpKey},         {"ZX_EFB_L_DN_Button", OnEfbDownKey},
    {"ZX_EFB_L_LFT_Button", EfbChartPanLeft},   {"ZX_EFB_L_RGT_Button", EfbChartPanRight},
};

// L1 to L8, then R1 to R8.
std::vector<std::string> LineKeyVariables(char side_letter) {
  std::vector<std::string> variables;
  for (const char edge : {'L', 'R'}) {
    for (int row = 1; row <= kLineKeysPerEdge; ++row) {
      // Side L, edge R and row 3 give ZX_EFB_L_R3_Button.
      variables.push_back(Format("ZX_EFB_%c_%c%d_Button", side_letter, edge, row));
    }
  }
  return variables;
}

void PollBezelKeys(std::span<const BezelKey> keys) {
  for (const BezelKey& key : keys) {
    if (TakePress(key.variable)) key.action();
  }
}

}  // namespace

void PollFlightBags() {
  // Built on the first call and kept, so the names are not put together again at each look.
  static const PerSide<NamedVariableList> kLineKeys{NamedVariableList(LineKeyVariables('L')),
                                                    NamedVariableList(LineKeyVariables('R'))};
  PollBezelKeys(kTopKeys);
  for (const Side side : kSides) {
    for (int index = 0; index < Count(kLineKeys[side]); ++index) {
      // EfbKey has to number the line keys from 1 in the order of the list: index 0, L1, becomes 1
      // and index 8, R1, becomes 9.
      if (TakePress(kLineKeys[side][index])) RaiseEfbKey(side, static_cast<EfbKey>(index + 1));
    }
  }
  PollBezelKeys(kChartKeys);
}

}  // namespace k40::deck
