#pragma once

// What the COMM pages are drawn with. All places are in the half's own coordinates.

#include <span>
#include <string_view>

#include "datalink/comm/state.h"
#include "displays/units/buttons.h"

namespace k40::deck {

// Left edges of the keys at the foot of a page.
enum class CommSoftKey { Send = 1, Reset = 145, Return = 191, Exit = 237 };

inline constexpr DuZone kCommSendZone{1, 43, 368, 390};

// A cell of a menu's grid, counted from 0.
struct CommMenuItem {
  int column;
  int row;
  const char* label;
  bool live = false;
  Point label_offset{0, 1};  // of an inert item

  constexpr Rect Box() const { return {1 + 94 * column, 92 + 29 * row, 90, 25}; }
};

struct CommScreen {
  Canvas& canvas;
  DuWindow window;
  CommSide& state;

  void Text(Point at, std::string_view text, Color color = White(), double size = 11);
  void Labels(std::span<const FixedText> labels, Color color = White());
  void TimeAndTitle(Point title_at, std::string_view title);

  void EntryBox(Rect box, std::string_view text, LabelBoxText kind = LabelBoxText::Heading);
  void Option(Point marker_top, bool chosen);
  void InertOption(Point marker_top, std::string_view label);
  void InertKey(Rect box, std::string_view label, Point label_at);
  void PrintKey();  // lies under the menu row
  void Menu(std::span<const CommMenuItem> items);
  void SoftKeys(std::initializer_list<CommSoftKey> keys);

  // The cursor's frame around a box, a menu's live items or some soft keys.
  void Highlight(Rect frame, DuZone zone);
  void HighlightMenu(std::span<const CommMenuItem> items);
  void HighlightSoftKeys(std::initializer_list<CommSoftKey> keys);
};

}  // namespace k40::deck
