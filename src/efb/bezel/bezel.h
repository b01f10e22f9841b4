#pragma once

#include "platform/gauge.h"
#include "support/side.h"

namespace k40::deck {

enum class EfbPlacement { Panel, PopUp, MouseOnly };

// A flight bag's gauge, still without name and render thread: the bezel's picture, its keys and the touch screen.
Gauge EfbBezelGauge(Side side, EfbPlacement placement);

}  // namespace k40::deck
