#pragma once

#include "efb/state.h"
#include "support/side.h"

namespace k40::deck {

enum class EfbTouch { Press = 0, Held = 1, HeldLonger = 2, Release = 3 };

// A region of the screen in canvas units, with both ends included.
struct TouchBand {
  int left = 0;
  int right = -1;
  int top = 0;
  int bottom = -1;

  constexpr bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// What a page's touch handler is given.
struct EfbClick {
  int x = 0;
  int y = 0;
  Side side = Side::Capt;
  EfbTouch mode = EfbTouch::Press;

  constexpr bool In(TouchBand band) const { return band.Contains(x, y); }
};

// A touch in canvas units. The caller has stored it as the unit's touch_x and touch_y.
void OnEfbClick(int x, int y, Side side, EfbTouch mode);

// Leaves a line key for that side's next frame, with the key click.
void RaiseEfbKey(Side side, EfbKey key);

}  // namespace k40::deck
