#pragma once

namespace k40::deck {

// Returns the module's lists to their start values, so that a restarted module fills them afresh.
void FreeGlobalContainers();

}  // namespace k40::deck
