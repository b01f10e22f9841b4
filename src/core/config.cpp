#include "core/config.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void ConfigRead() {
  // PENDING
}

bool ConfigWrite() {
  // PENDING
  return {};
}

}  // namespace k40::deck
