#pragma once

#include "cdu/state.h"
#include "displays/units/window.h"
#include "support/canvas.h"

// The keys of the CDU picture: where they are and how they look.

namespace k40::deck {

inline constexpr DuZone kCduScratchpadZone{43, 245, 205, 219};
inline constexpr DuZone kCduClrMsgZone{204, 241, 341, 364};

// A line-select key also answers on the half line beside it.
CduKeyCode CduKeyAt(DuPoint point);

// The top left corner of a key's face.
Point CduKeyCorner(CduKeyCode key);

// The clock, the date and the fourteen keys under the screen.
void DrawCduKeyBar(Canvas& canvas, const Cdu& cdu);

// A blank key of the key bar's size.
void DrawCduKey(Canvas& canvas, Point corner, bool pressed);

void DrawCduLineKey(Canvas& canvas, const Cdu& cdu, CduKeyCode key, bool offered);

}  // namespace k40::deck
