// What follows from moving an overhead switch. For the table of switches alone.
#pragma once

#include "support/side.h"

namespace k40::deck {

void MatchHostBattery();
void StartOrStopIrs(Side side);
void HighlightHeadingReference();
void EngageOrReleaseStarter(Side engine);
void MoveCrossfeedValve();
void SetForwardCargoTarget();
void SetFlightDeckTarget();
void SetCabinTarget();
void MatchHostBeacon();
void MatchHostNavLights();
void MatchHostLogoLights();
void MatchHostWingLights();
void FlipHostTaxiLight();
void FlipHostStrobe();
void MoveBothLandingLights(Side moved);
void HurryWipers();

void PollPfcSwitch();
void PollEmerLightsSwitch();

// The numbers that these two switches show the 3D cockpit.
void PublishPfcSwitch();
void PublishEmerLightsSwitch();

}  // namespace k40::deck
