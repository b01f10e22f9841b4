// The 2D panels.
#pragma once

#include "platform/gauge.h"
#include "support/side.h"

namespace k40::deck {

Gauge OverheadGauge();
Gauge McpGauge();
Gauge DspGauge(Side side);  // DSP_CAPT, DSP_FO
Gauge MfkGauge(Side side);  // MFK_CAPT, MFK_FO
Gauge EngStartGauge();
Gauge WintogGauge();
Gauge GearAutobrakeGauge();
Gauge CaptDuModeGauge();
Gauge CaptClockButtonGauge();
Gauge CaptCancRecallButtonGauge();
Gauge WxrButtonGauge();
Gauge TfcButtonGauge();
Gauge TerrButtonGauge();

// The bezel and the mouse areas of two displays, to which the core adds the render thread.
Gauge StbyPfdGauge();
std::vector<MouseRect> HudMouseRects();

}  // namespace k40::deck
