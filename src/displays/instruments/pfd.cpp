#include "displays/instruments/pfd.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {}  // namespace k40::deck
