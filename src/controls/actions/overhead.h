// The overhead actions that are called by name. The rest go through controls/actions/switches.h.
#pragma once

#include "controls/actions/click.h"
#include "support/side.h"

namespace k40::deck {

void OnBatteryButton();
void OnApuSelector(Click click);
void OnPfcDisconnectSwitch(Click click);
void OnEmerLightsSwitch(Click click);
// -1 OFF, 0 ARMED, +1 ON.
int EmerLightsLever();
// Moves the selector to its other position.
void OnEngStartSelector(Side engine);
void OnCabinChimeButton();

// Lights the battery's charge indicator for two seconds.
enum class OverheadTest { FromPanel, FromCockpit, PanelEcho };
void OnOverheadTestButton(OverheadTest source);

enum class BatteryLevel { Low, Medium, High };
BatteryLevel BatteryChargeLevel();

// Puts the APU selector to OFF from any position, as the fire handle does.
void ShutDownApu();

// Stows the ram-air turbine and the oxygen masks, reconnects the drives and recharges the battery.
void ResetLatchedControls();

// Writes every overhead switch to its named variable. Needed after the state was set directly, or the poller would
// take the difference for a click. The landing lights and towing power, which are not polled, are left alone.
void PublishOverheadSwitches();

}  // namespace k40::deck
