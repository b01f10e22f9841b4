/*
 * Reads the shared-name prefix from the environment; unset gives an empty one.
 */
#include <cstdlib>

#include "host/services/system_shared_memory.h"

namespace k40::sim {

std::string SharedPrefix() {
  const char* prefix = std::getenv("K40_SHARED_PREFIX");
  return prefix ? prefix : "";
}

}  // namespace k40::sim
