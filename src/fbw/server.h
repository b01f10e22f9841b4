#pragma once

#include "platform/gauge.h"

namespace k40::fbw {

// FBW_SERVER: the unseen gauge whose frame runs the control laws, the autoflight and the aircraft's systems.
Gauge FbwServerGauge();

}  // namespace k40::fbw
