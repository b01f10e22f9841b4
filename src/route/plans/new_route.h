#pragma once

// What stored plans, the simulator's GPS plan and panel states share: each brings a whole route at once.

#include "route/leg.h"

namespace k40::deck {

// Whether legs that came from a file can be flown: there are some, no more than a route holds, and all lie on the
// earth.
bool ArePlausibleLegs(const RouteLegs& legs);

// Codes that a file gave a leg and that mean nothing become their defaults.
void DropUnknownCodes(RouteLeg& leg);

// They must not be empty. The caller steps the route state.
void ReplaceModifiedLegs(const RouteLegs& legs);

// Where the modified route begins, or ends, at an airport, that is loaded with nothing chosen there yet. False if not.
bool AdoptOriginOfNewRoute();
bool AdoptDestinationOfNewRoute();

void ResetSpeedSchedule();

// In the air the log goes on.
void RestartFlightLogOnGround();

}  // namespace k40::deck
