#pragma once

#include "platform/gauge.h"

namespace k40::fbw {

// TCP: the keypad of the first tuning and control panel.
Gauge TcpKeypadGauge();

// TCP_Screen_1, TCP_Screen_2 and TCP_Screen_3.
Gauge TcpScreenGauge(int screen_number);

}  // namespace k40::fbw
