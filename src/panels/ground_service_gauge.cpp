#include "panels/ground_service_gauge.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

Gauge ControlPanelGauge() {
  // PENDING
  return {};
}

}  // namespace k40::fbw
