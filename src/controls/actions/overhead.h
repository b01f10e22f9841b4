// The overhead actions that are reached from outside the panel. The rest go through controls/actions/switches.h.
#pragma once

#include "controls/actions/click.h"
#include "support/side.h"

namespace k40::deck {

void OnBatteryButton();
void OnPfcDisconnectSwitch(Click click);
// Moves the selector to its other position.
void OnEngStartSelector(Side engine);
// Stows the ram-air turbine and the oxygen masks, reconnects the drives and recharges the battery.
void ResetLatchedControls();

// Writes every overhead switch to its named variable. Needed after the state was set directly, or the poller would
// take the difference for a click. The landing lights, which are not polled, are left alone.
void PublishOverheadSwitches();

}  // namespace k40::deck
