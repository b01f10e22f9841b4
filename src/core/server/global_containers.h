#pragma once

namespace k40::deck {

// Frees what the module loaded and returns every record to its start value, so that a module shut down and started
// again in the same process begins exactly as a freshly loaded one.
void FreeGlobalContainers();

}  // namespace k40::deck
