#pragma once

namespace k40::deck {

// Every frame: turns what the 3D cockpit has written to its named variables into control actions.
void PollCockpitControls();

}  // namespace k40::deck
