#pragma once

#include "platform/gauge.h"

namespace k40::deck {

// The invisible gauge that gives the module its life cycle and its frames.
Gauge ServerGauge();

}  // namespace k40::deck
