#include "navdata/surface/gates.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

bool FindGatePosition(const std::string& icao, const std::string& gate) {
  // PENDING
  return {};
}

}  // namespace k40::deck
