#include "panels/tcas_gauge.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

Gauge TcasGauge() {
  // PENDING
  return {};
}

}  // namespace k40::fbw
