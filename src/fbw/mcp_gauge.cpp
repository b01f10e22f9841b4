#include "fbw/mcp_gauge.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

Gauge McpGauge() {
  // PENDING
  return {};
}

}  // namespace k40::fbw
