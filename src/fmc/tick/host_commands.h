#pragma once

namespace k40::deck {

// What the options ask of the simulator: the pauses and the return to normal time at the top of descent and near the
// destination, the realism mode's speed-hold release, and the decision height at start-up.
void SendHostCommands();

// The crew pressed the key that doubles the rate of time, which the module holds back from the host: it passes it on
// when the host's frames are short enough for the doubled rate, and otherwise keeps the rate and says why.
void OnRateIncrease();

}  // namespace k40::deck
