#pragma once

#include "platform/gauge.h"

namespace k40::fbw {

// TCP: the keypad of the tuning and control panel that the gauge's parameter names: 1 (the default), 2 or 3.
// Its screen belongs over it at (66, 76), at the same scale.
Gauge TcpKeypadGauge();

// TCP_Screen_1, TCP_Screen_2 and TCP_Screen_3.
Gauge TcpScreenGauge(int screen_number);

}  // namespace k40::fbw
