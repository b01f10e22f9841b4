#pragma once

#include "support/module_edge.h"

namespace k40::deck {

// The main module's edge. Every way in from the host enters through it: the exports, the gauges, the connection's
// messages and the weather radar's deliveries, which may come on any thread.
inline ModuleEdge edge;

}  // namespace k40::deck
