#pragma once

#include "common/display_kind.h"
#include "platform/gauge.h"

namespace k40::deck {

// How long a render thread rests after a pass: whole milliseconds, from GaugeRefreshRate.
double SecondsBetweenPasses();

// Gives a gauge a render thread that draws this kind of picture into its `screen`.
Gauge WithRenderThread(Gauge gauge, DisplayKind kind);

}  // namespace k40::deck
