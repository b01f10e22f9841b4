#pragma once

#include <string_view>

#include "displays/palette.h"
#include "displays/units/window.h"

namespace k40::deck {

struct MfdButtonLook {
  bool selected = false;
  bool amber = false;    // the label of a system that needs attention
  bool compact = false;  // SEND, CANCEL and EXIT MENU have a second placement, for small keys
};

// A raised soft key. Each label has its own place and size on the key; an empty one gives a check box.
// `DrawMfdButton(canvas, {7, 2, 100, 20}, "MAP", {.selected = true})`
void DrawMfdButton(Canvas& canvas, Rect box, std::string_view label = {}, MfdButtonLook look = {});

enum class LabelBoxText { Heading, Entry };  // Entry: smaller, and always at the left edge

// A sunken heading or data field.
void DrawMfdLabelBox(Canvas& canvas, Rect box, std::string_view label = {}, LabelBoxText text = LabelBoxText::Heading);

enum class BevelState { Unselected = 0, Selected = 4, Inactive = 12 };
constexpr BevelState BevelSelectedIf(bool on) { return on ? BevelState::Selected : BevelState::Unselected; }

// A diamond selector, 8 units wide and 12 high.
void DrawBevelButton(Canvas& canvas, Point top, BevelState state);

// The magenta frame around a control, drawn while the window's cursor is in the control's zone.
void DrawCursorFrame(Canvas& canvas, DuWindow window, DuZone zone, Rect frame);

}  // namespace k40::deck
