#pragma once

#include "support/side.h"

namespace k40::deck {

enum class EfbTouch { Press = 0, Held = 1, HeldLonger = 2, Release = 3 };

// A touch in canvas units. The caller has stored it as the unit's touch_x and touch_y.
void OnEfbClick(int x, int y, Side side, EfbTouch mode);

}  // namespace k40::deck
