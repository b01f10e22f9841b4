#pragma once

namespace k40::deck {

// The variables through which the cockpit model and the second module see the cockpit.
void RegisterNamedVariables();
void UnregisterNamedVariables();

}  // namespace k40::deck
