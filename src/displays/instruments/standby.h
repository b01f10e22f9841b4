#pragma once

#include "support/canvas.h"

namespace k40::deck {

inline constexpr int kStandbyWidth = 100;
inline constexpr int kStandbyHeight = 92;

// The canvas is kStandbyWidth by kStandbyHeight units.
void DrawStandbyDisplay(Canvas& canvas);

}  // namespace k40::deck
