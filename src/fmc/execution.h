#pragma once

namespace k40::deck {

// EXEC: makes the modified route active and derives everything that depends on it anew.
void ProcessRouteChange();

}  // namespace k40::deck
