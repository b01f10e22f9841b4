#pragma once

#include "platform/gauge.h"

namespace k40::fbw {

// AP_MCP: the mode control panel.
Gauge McpGauge();

}  // namespace k40::fbw
