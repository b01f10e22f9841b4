#include "datalink/wind_uplink.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

bool UplinkRouteWinds(Side side) {
  // PENDING
  return {};
}

void CheckWindDataAge(Side side) {
  // PENDING
}

bool UplinkDescentWinds() {
  // PENDING
  return {};
}

}  // namespace k40::deck
