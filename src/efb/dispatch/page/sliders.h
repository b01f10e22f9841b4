#pragma once

#include "efb/frame.h"

namespace k40::deck::dispatch_page {

// Moves the slider under this side's drag or wheel step; a step anywhere else is dropped.
void MoveSliders(Side side);

void DrawSliders(const EfbFrame& frame);

}  // namespace k40::deck::dispatch_page
