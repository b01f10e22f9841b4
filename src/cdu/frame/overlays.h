#pragma once

#include "cdu/toolkit/screen.h"
#include "displays/units/window.h"

// What is drawn over a CDU once its page is done.

namespace k40::deck {

// The window with that side's newest message and the CLR MSG key; nothing while there is no message.
void DrawCduMessage(Canvas& canvas, const Cdu& cdu);

// The magenta frame around the key under the cursor or, failing that, the one with the keyboard focus.
void DrawCduFocusFrame(const CduScreen& screen, DuPoint cursor);

}  // namespace k40::deck
