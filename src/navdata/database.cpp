#include "navdata/database.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void LoadNavdata() {
  // PENDING
}

void FreeNavdata() {
  // PENDING
}

std::vector<NavFix> ReadAirway(std::string_view name) {
  // PENDING
  return {};
}

}  // namespace k40::deck
