#pragma once

// Putting legs into the modified route and taking them out.

#include "navdata/records.h"
#include "route/leg.h"
#include "support/side.h"

namespace k40::deck {

// The one insert and the one remove operation. Holds, the bottom of descent and the segments follow their legs;
// the hold of a removed leg goes with it. The origin stays leg 0: `index` is held within the rest of the route.
// They do not step the route state: the caller finishes the edit. A route never grows past `kMostLegs`.
void InsertLeg(int index, RouteLeg leg);
void RemoveLegs(int first, int count = 1);

// Puts another leg in the place of leg `index`, without the old one's hold.
void ReplaceLeg(int index, RouteLeg leg);

// A leg direct to a point of the database.
RouteLeg LegToFix(const NavFix& fix);

// The airport leg at either end of a route, with its elevation as altitude.
RouteLeg AirportLeg(const Airport& airport);

// The winds and the temperature.
void CopyWeather(const RouteLeg& from, RouteLeg& to);

// Inserts the first waypoint candidate, and a discontinuity behind it unless only the last leg follows.
// Finishes the edit.
void InsertWaypointAndDiscontinuity(int index);

// Deletes a waypoint: in mid-route it leaves a discontinuity, unless one is next to it already.
// The caller finishes the edit.
void ReplaceLegWithDiscontinuity(int index);

// On EXEC the aircraft flies from where it is now to that leg of the modified route.
void StartDirectToFromAircraft(int leg);

// Brings the waypoint at leg `waypoint` up to leg `line`; on the active leg that is a direct-to from the aircraft.
// Finishes the edit and empties that side's scratchpad.
void InsertDirectTo(int line, int waypoint, Side side);

// The leg of the modified route that is, or on EXEC will be, flown.
int ModifiedActiveLegIndex();

// After legs were removed: if any was at or before the active one, the flight goes on from where the routes part.
void ResumeAtFirstChangedLeg();

}  // namespace k40::deck
