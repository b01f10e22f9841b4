// The ND knob steps the cursor over the keys of the ND's menu bar and the rows of its open menu, and clicks them.
#include <algorithm>
#include <optional>
#include <span>

#include "controls/actions/efis.h"
#include "controls/state/efis.h"
#include "controls/state/glareshield_variables.h"
#include "displays/nd/state.h"
#include "displays/units/clicks/nd_window.h"
#include "displays/units/state.h"
#include "platform/variables.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr int kMenuKeyItem = 2;  // after MAP and PLAN; the menu's rows follow

// In the window's own coordinates.
struct NdItem {
  DuPoint half;
  DuPoint full;
};

constexpr NdItem kMapItems[] = {
    {{52, 11}, {236, 11}},    {{164, 11}, {328, 11}},   {{252, 11}, {539, 11}},   {{249, 42}, {507, 43}},
    {{249, 62}, {507, 67}},   {{249, 80}, {507, 80}},   {{249, 101}, {507, 102}}, {{249, 120}, {507, 119}},
    {{249, 137}, {507, 140}}, {{249, 154}, {507, 158}}, {{249, 176}, {507, 174}}, {{249, 191}, {507, 192}},
    {{249, 218}, {507, 216}}, {{249, 232}, {507, 234}}, {{241, 304}, {524, 304}},
};

constexpr NdItem kPlanItems[] = {
    {{52, 11}, {236, 11}},  {{164, 11}, {328, 11}}, {{252, 11}, {539, 11}},   {{249, 49}, {507, 51}},
    {{249, 67}, {507, 69}}, {{249, 88}, {507, 89}}, {{249, 105}, {507, 104}}, {{242, 175}, {522, 173}},
};

std::span<const NdItem> ItemsOf(Side side) {
  if (nd_settings[side].nd_mode == NdMode::Map) return kMapItems;
  return kPlanItems;
}

// The knob does not reach an ND that shares its unit with a PFD.
std::optional<Half> InboardNdHalf(Side side) {
  const DuContentCode content = display_units.Content(InboardUnit(side));
  const DuLayout layout = LayoutOfContent(content);
  if (content == kFullNdContent) return Half::Full;
  if (layout.left == DuFormat::Pfd || layout.right == DuFormat::Pfd) return std::nullopt;
  if (layout.left == DuFormat::Nd) return Half::Left;
  if (layout.right == DuFormat::Nd) return Half::Right;
  return std::nullopt;
}

void PlaceCursorOnNdItem(Side side) {
  const std::optional<Half> half = InboardNdHalf(side);
  if (!half || !HasIndex(ItemsOf(side), efis[side].ndmap_knob)) return;
  const NdItem& item = ItemsOf(side)[efis[side].ndmap_knob];
  DuPoint& cursor = display_units.Cursor(InboardUnit(side));
  cursor = half == Half::Full ? item.full : item.half;
  if (half == Half::Right) cursor.x += kRightHalfClickOffset;
}

}  // namespace

void PlaceCaptCursorOnNdItem() { PlaceCursorOnNdItem(Side::Capt); }

void OnNdMapKnob(Side side, Click click) {
  int& position = efis[side].ndmap_knob;
  const int last = nd_settings[side].nd_menu ? Count(ItemsOf(side)) - 1 : kMenuKeyItem;
  const int item = click == Click::Other ? 0 : std::clamp(position + StepOf(click), 0, last);
  WriteNamed(kNdMapKnobs[side], item);

  if (side == Side::Fo) {
    position = item;
    PlaceCursorOnNdItem(side);
  } else if (position == item) {
    // The periodic outputs place the captain's cursor when position and variable differ: make them, even at a stop.
    ++position;
  }
}

void OnNdMapKnobPush(Side side) {
  const Half without_nd = side == Side::Capt ? Half::Full : Half::Left;
  const DuWindow window{InboardUnit(side), InboardNdHalf(side).value_or(without_nd)};
  OnNdWindowClick(window.Cursor(), window);
}

}  // namespace k40::deck
