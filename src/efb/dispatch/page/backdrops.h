#pragma once

#include "support/canvas.h"

namespace k40::deck::dispatch_page {

// The pictures behind the fuel and the payload sliders: the airline's files, else the user's, else our drawings.
void DrawBackdrops(Canvas& canvas);

}  // namespace k40::deck::dispatch_page
