#pragma once

#include "support/canvas.h"

namespace k40::deck {

inline constexpr int kHudWidth = 480;
inline constexpr int kHudHeight = 410;

// The canvas is kHudWidth by kHudHeight units.
void DrawHud(Canvas& canvas);

}  // namespace k40::deck
