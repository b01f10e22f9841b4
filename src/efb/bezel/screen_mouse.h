#pragma once

#include "platform/gauge.h"
#include "support/side.h"

namespace k40::deck {

// Where a short click on a chart counts as having been made.
enum class ChartTapPoint { Press, Release };

// Turns a mouse event at a point of the screen, in canvas units, into touches, zoom and drag.
void OnEfbScreenMouse(Side side, ChartTapPoint tap_point, Point at, MouseFlags event);

}  // namespace k40::deck
