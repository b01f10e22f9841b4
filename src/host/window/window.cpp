#include "host/window/window.h"

#include "host/usage_error.h"

namespace k40::sim {

void FlyInWindow(Options, const std::string&) {
  // PENDING
  throw UsageError("there is no window yet: give --headless");
}

}  // namespace k40::sim
