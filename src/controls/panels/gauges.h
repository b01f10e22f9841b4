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

}  // namespace k40::deck
