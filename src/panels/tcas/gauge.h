#pragma once

#include "platform/gauge.h"

namespace k40::fbw {

// TCAS: runs traffic alerting and collision avoidance, and shows its diagnostics.
Gauge TcasGauge();

}  // namespace k40::fbw
