#include "controls/panels/gauges.h"

namespace k40::deck {

Gauge OverheadGauge() {
  // PENDING
  Gauge gauge;
  gauge.name = "OVERHEAD";
  gauge.size = {2064, 2158};
  return gauge;
}

}  // namespace k40::deck
