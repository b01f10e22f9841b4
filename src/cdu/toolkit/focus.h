#pragma once

#include <vector>

#include "cdu/keys.h"
#include "cdu/state.h"

// The PC keyboard's focus: one standard movement over all keys, and each page's exceptions to it.

namespace k40::deck {

// With the focus on `from`, the command takes it to `to`; name `from` again to make it stay.
// For ENTER the key `from` is also pressed, unless `press` is false.
struct FocusMove {
  CduKeyCode from;
  CduNavCommand command;
  CduKeyCode to;
  bool press = true;
};

// What ENTER does on a line-select key for which the page lists no move.
enum class FocusEnter {
  Ignored,
  Press,          // presses the key and drops the focus
  PressAndFlash,  // the same, and the key lights as if clicked
  PressAndStay,   // presses the key and keeps the focus on it
};

struct FocusRules {
  CduKeyCode home = CduKeyCode::None;  // where a focus that rests on no key is put
  FocusEnter enter = FocusEnter::Ignored;
  std::vector<FocusMove> moves{};  // the first that fits holds
  bool only_listed_moves = false;  // the standard movement applies to the key bar alone
};

CduKeyCode StandardFocusMove(CduKeyCode from, CduNavCommand command);

// Moves the CDU's focus. Returns the line-select key that ENTER pressed, if any.
CduKeyCode MoveCduFocus(Cdu& cdu, CduNavCommand command, const FocusRules& rules);

}  // namespace k40::deck
