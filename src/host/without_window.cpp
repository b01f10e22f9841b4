#include "host/fly_in_window.h"
#include "host/usage_error.h"

// A build with no window library runs headless alone.
namespace k40::sim {

void FlyInWindow(Options, const std::string&) { throw UsageError("this build has no window: give --headless"); }

}  // namespace k40::sim
