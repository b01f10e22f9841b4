#pragma once

namespace k40::deck {

// Every tick: lays out the first hold of the route, flies it while its fix is active, and drops the holds left behind.
void UpdateHolds();

}  // namespace k40::deck
