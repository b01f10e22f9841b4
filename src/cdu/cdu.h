#pragma once

#include "cdu/keys.h"
#include "cdu/state.h"
#include "displays/units/window.h"
#include "support/side.h"

// The CDU as the rest of the flight deck sees it. docs/cdu.md tells how a page is written.

namespace k40 {
class Canvas;
}

namespace k40::deck {

// Draws one frame of a CDU at the canvas's origin, 282 by 424, and lets its page act on the pending key.
// The caller moves the canvas for a right half. Points are in the window's own coordinates.
void DrawCdu(Canvas& canvas, Side side, DuPoint cursor = {});

// A click on the CDU picture: line-select keys, key bar, scratchpad line and CLR MSG.
void ClickCdu(Side side, DuPoint point);

// Does what a click on that line-select or key-bar key does. Any other code does nothing.
void PressCduKey(Side side, CduKeyCode key);

// Puts the keyboard focus on the default key of the page shown.
void PrimeCduPageKey(Side side);

// Whether a stored number names a page.
bool IsCduPage(CduPageId id);

// One run of the periodic outputs: counts down the pressed look of every key, and ends a CLR MSG press.
void CountDownCduKeyFlashes(RealSeconds frame);

}  // namespace k40::deck
