#pragma once

#include "platform/gauge.h"

namespace k40::fbw {

// ZX_CONTROLPANEL: doors and ground services.
Gauge ControlPanelGauge();

}  // namespace k40::fbw
