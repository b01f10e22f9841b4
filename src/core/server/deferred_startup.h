#pragma once

namespace k40::deck {

// The part of the start-up that waits until the aircraft and its cockpit model are loaded.
void RunDeferredStartup();

}  // namespace k40::deck
