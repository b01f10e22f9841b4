#include "panels/tcp_gauges.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

Gauge TcpKeypadGauge() {
  // PENDING
  return {};
}

Gauge TcpScreenGauge(int screen_number) {
  // PENDING
  return {};
}

}  // namespace k40::fbw
