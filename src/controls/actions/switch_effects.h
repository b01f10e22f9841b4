// What follows from moving an overhead switch, and the switches with rules of their own. For the table of switches.
#pragma once

#include "platform/aircraft.h"
#include "platform/key_events.h"
#include "support/side.h"

namespace k40::deck {

// The host's key events only toggle, so one is sent only when the host disagrees with the switch.
void MatchHost(bool wanted, Token state, KeyEvent flip);
// Toggles the host's light and puts the switch where the light now is.
void FlipHostLight(bool& light_switch, Token state, KeyEvent flip);

void MatchHostBattery();
void StartOrStopIrs(Side side);
void HighlightHeadingReference();
void EngageOrReleaseStarter(Side engine);
void MoveCrossfeedValve();
void SetForwardCargoTarget();
void SetFlightDeckTarget();
void SetCabinTarget();
void FollowLandingLightSwitch(Side moved);
void HurryWipers();

void PollPfcSwitch();
void PollEmerLightsSwitch();
void PollPassOxygenButton();
void PollWiperSwitch(Side side);

}  // namespace k40::deck
