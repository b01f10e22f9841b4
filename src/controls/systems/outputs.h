#pragma once

namespace k40::deck {

// Every frame, after the poller: runs the aircraft systems, the lamps and the exchange with the second module.
void UpdateSystemOutputs();

}  // namespace k40::deck
