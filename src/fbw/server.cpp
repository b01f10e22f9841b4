#include "fbw/server.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

Gauge FbwServerGauge() {
  // PENDING
  return {};
}

}  // namespace k40::fbw
