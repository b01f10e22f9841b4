/*
 * Changes what the inboard, outboard and lower display units show when a pilot presses a format
 * key. A unit's content is one code for both of its halves, and a key is a table of code changes:
 * Apply looks the present code up and overwrites it, or leaves it alone. The MFD keys set which
 * half is addressed, and the display select keys read that half to pick their rule. Both pilots'
 * keys act on the one lower unit.
 */
#include "controls/actions/display_select.h"

#include <algorithm>

#include "common/flight_data.h"
#include "controls/actions/format_key_tables.h"
#include "controls/state/glareshield_variables.h"
#include "displays/units/checklists/format.h"
#include "displays/units/state.h"
#include "platform/variables.h"

namespace k40::deck {
namespace {

// Row SYS, column SYS of the table in format_key_tables.h.
constexpr DuContentCode kSysInBothHalves = 65;
constexpr int kSlotAfterEicasKey = 14;  // the crew alerts are evaluated four frames later

DuContentCode& Inboard(Side side) { return display_units.Content(InboardUnit(side)); }
DuContentCode& Outboard(Side side) { return display_units.Content(OutboardUnit(side)); }

bool IsAmong(DuContentCode code, const std::vector<DuContentCode>& codes) {
  return std::ranges::find(codes, code) != codes.end();
}

// False when none of the changes is for this content.
bool Apply(const ContentChanges& changes, DuContentCode& content) {
  // Stops at the first match, because the new code may be listed further on: the captain's
  // outboard unit goes from 80 to 83, and a second match would carry it on to 85.
  for (const ContentChange& change : changes) {
    if (!IsAmong(content, change.from)) continue;
    content = change.to;
    return true;
  }
  return false;
}

struct EicasMove {
  ContentChanges inboard;
  std::optional<MfdHalf> addressed;  // from then on
  bool takes_lower_nd;
};

// One pilot's part in the EICAS key.
struct EicasKeyRule {
  std::vector<EicasMove> moves;
  // The captain's list takes an ND out of the lower unit's left half, the first officer's out of
  // its right half.
  ContentChanges lower_nd;
  ContentChanges outboard;
};

// clang-format off
const PerSide<EicasKeyRule> kEicasKey{
    {.moves = {
         {{{6, {4, 5, 7, 8, 9, 10}}, {14, {11, 13, 15, 16, 17, 18}}, {22, {19, 23, 24, 25, 26}},
           {37, {34, 35, 36, 38, 40, 41}}, {53, {50, 51, 52, 54, 55, 56, 57}}, {61, {58, 59, 60, 62, 63, 64, 65}}},
          MfdHalf::Left, false},
         {{{8, {6}}, {16, {14}}, {37, {39}}, {45, {42, 43, 44, 46, 47, 48, 49}}, {83, {80, 81, 82, 84, 85, 86, 87}}},
          MfdHalf::Left, true},
         {{{24, {22}}, {47, {45}}, {55, {53}}, {63, {61}}, {85, {83}}}, std::nullopt, true},
         {{{39, {37}}}, std::nullopt, false}},
     .lower_nd = {{50, {42}}, {51, {43}}, {52, {44}}, {54, {46}}, {55, {47}}, {56, {48}}, {57, {49}}},
     .outboard = {{83, {80, 81, 82, 84, 85, 86, 87}}, {85, {83}}}},

    {.moves = {
         {{{27, {11, 19, 34, 42, 50, 58}}, {28, {4, 12, 20, 35, 43, 51, 59}}, {29, {5, 13, 36, 44, 52, 60}},
           {30, {7, 54, 62}}, {32, {9, 17, 25, 40, 48, 56}}, {33, {10, 18, 26, 41, 49, 57}},
           {88, {89, 90, 91, 92, 93, 94, 95}}},
          MfdHalf::Right, false},
         {{{31, {8, 16, 24, 39, 47, 55, 63}}, {32, {64}}}, MfdHalf::Right, true},
         {{{42, {27}}, {43, {28}}, {44, {29}}, {47, {31}}, {48, {32}}, {49, {33}}}, std::nullopt, true},
         {{{93, {88}}}, MfdHalf::Left, false}},
     .lower_nd = {{9, {8}}, {17, {16}}, {25, {24}}, {40, {39}}, {48, {47}}, {56, {55}}, {64, {63}}},
     .outboard = {{88, {89, 90, 91, 92, 93, 94, 95}}, {93, {88}}}},
};
// clang-format on

void MoveEicas(Side side) {
  const EicasKeyRule& rule = kEicasKey[side];
  // Does not depend on the moves below: the outboard unit changes even when none of them fits the
  // inboard one.
  Apply(rule.outboard, Outboard(side));
  // One press makes one move. The captain's 4 (CDU, CHKL) becomes 6 (CDU, EICAS); without the
  // return, the second move would take 6 on to 8 (CDU, ND).
  for (const EicasMove& move : rule.moves) {
    if (!Apply(move.inboard, Inboard(side))) continue;
    if (move.addressed) efis[side].dsp_mode_button = *move.addressed;
    if (move.takes_lower_nd) Apply(rule.lower_nd, display_units.du_lower_mode);
    return;
  }
}

// The half towards the middle of the panel is where the EICAS stands, and cannot be addressed while it does.
bool CanAddress(Side side, MfdHalf half) {
  const bool is_inner_half = (side == Side::Capt) == (half == MfdHalf::Right);
  if (!is_inner_half) return Inboard(side) != kEfbChartContent;
  const DuLayout layout = LayoutOfContent(Inboard(side));
  // Swapped for the captain, so that left is the inner half for both pilots. His 6 (CDU, EICAS)
  // refuses the right half, but 83 (PFD, EICAS) allows it.
  const DuLayout inner_first = side == Side::Fo ? layout : DuLayout{layout.right, layout.left};
  return inner_first.left != DuFormat::Eicas || inner_first.right == DuFormat::Pfd;
}

}  // namespace

void OnMfdKey(Side side, MfdHalf half) {
  static constexpr PerSide<NamedVariable> kLeftKeys{kLeftMfdLeftButton, kRightMfdLeftButton};
  static constexpr PerSide<NamedVariable> kRightKeys{kLeftMfdRightButton, kRightMfdRightButton};
  if (CanAddress(side, half)) {
    efis[side].dsp_mode_button = half;
  } else if (side == Side::Capt && half == MfdHalf::Left) {
    return;  // the press waits for the chart to go
  }
  // A refused press is cleared too, so it is dropped instead of waiting.
  WriteNamed((half == MfdHalf::Left ? kLeftKeys : kRightKeys)[side], 0);
}

void OnDspKey(Side side, FormatKey key) {
  if (side == Side::Capt && key == FormatKey::Chkl) UpdateNextNormalChecklist();

  // A panel state may have stored any number.
  const MfdHalf half = efis[side].dsp_mode_button == MfdHalf::Left ? MfdHalf::Left : MfdHalf::Right;
  const DspKeyRule& rule = DspKeyRuleFor(side, key, half);
  // Kept from before the change, since the lower unit's rule asks what the inboard unit showed
  // when the key was pressed.
  const DuContentCode before = Inboard(side);
  if (before == kEfbChartContent && rule.beside_chart) Outboard(side) = *rule.beside_chart;
  if (!Apply(rule.inboard, Inboard(side))) return;

  // A pilot may have two synoptics, so the lower one goes only when both are on the inboard unit.
  if (key == FormatKey::Sys && Inboard(side) != kSysInBothHalves) return;
  if (!IsAmong(before, rule.lower_stays_after)) Apply(rule.lower, display_units.du_lower_mode);
}

void OnDspEicasKey() {
  frames.display_frame_slot = kSlotAfterEicasKey;
  for (const Side side : kSides) MoveEicas(side);
}

void OnLowerMfdKey(Side side, FormatKey key) {
  const LowerKeyRule& rule = LowerKeyRuleFor(side, key);
  // The inboard unit gives the format up only if the lower one took it, except for the captain's
  // SYS key, which applies both lists regardless.
  const bool taken = Apply(rule.lower, display_units.du_lower_mode);
  if (taken || (side == Side::Capt && key == FormatKey::Sys)) Apply(rule.inboard, Inboard(side));
}

}  // namespace k40::deck
