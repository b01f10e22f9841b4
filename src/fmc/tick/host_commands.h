#pragma once

namespace k40::deck {

// What the options ask of the simulator: the pauses and the return to normal time at the top of descent and near the
// destination, the realism mode's speed-hold release, and the decision height at start-up.
void SendHostCommands();

}  // namespace k40::deck
