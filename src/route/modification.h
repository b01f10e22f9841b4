#pragma once

// Every edit is made on the modified route, between BeginRouteEdit and FinishRouteEdit.
// EXEC (ProcessRouteChange) then makes it the active route, or ERASE throws it away.

namespace k40::deck {

// Takes a fresh copy of an active route; leaves a route being entered or modified as it is.
void BeginRouteEdit();

// Makes no route an entered one, and an active route a modified one. Other states stay.
void MarkRouteEdited();

// MarkRouteEdited, and the RTE page's segments are rebuilt.
void FinishRouteEdit();

// Steps the route state whatever it is (so this is also ACTIVATE), and gives a standing aircraft the fuel and
// the cruise altitude of a loaded plan.
void OnFlightPlanEdited();

void CopyActiveLegsToModified();

// Leaves only a blank origin leg. The holds of the dropped legs go at EXEC.
void ClearModifiedLegs();

// ERASE.
void EraseRouteModification();

// Forgets the route and the performance entries, ready for a new flight.
void ResetRouteAndPerformance();

// Clears FIX INFO entry `number`, or the first two for a number below 1.
void ClearFixInfoEntries(int number);

}  // namespace k40::deck
