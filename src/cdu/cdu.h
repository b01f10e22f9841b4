#pragma once

#include "cdu/keys.h"
#include "support/side.h"

// The CDU as the rest of the flight deck sees it. docs/cdu.md tells how a page is written.

namespace k40 {
class Canvas;
}

namespace k40::deck {

// Where the mouse pointer is, measured from the top left corner of the CDU's half of the screen.
struct CduPointer {
  double x = 0;
  double y = 0;
};

// Draws one frame of a CDU at the canvas's origin, 282 by 424, and lets its page act on the pending key.
// The caller moves the canvas for a right half.
void DrawCdu(Canvas& canvas, Side side, CduPointer pointer = {});

// A click on the CDU picture: line-select keys, key bar, scratchpad line and CLR MSG.
void OnCduWindowClick(Side side, CduPointer at);

// Does what a click on that line-select or key-bar key does. Any other code does nothing.
void PressCduKey(Side side, CduKeyCode key);

// Puts the keyboard focus on the default key of the page shown.
void PrimeCduPageKey(Side side);

// One run of the periodic outputs: counts down the pressed look of every key, and ends a CLR MSG press.
void CountDownCduKeyFlashes();

}  // namespace k40::deck
