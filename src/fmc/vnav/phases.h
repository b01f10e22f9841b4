#pragma once

namespace k40::deck {

// Notices the passage of the top of climb and the top of descent, and reminds the crew to reset the MCP altitude.
void UpdateFlightPhase();

// In flight, below the cruise level, keeps the top of climb where the climb from the present altitude and weight
// would reach that level, so that it comes nearer as the aircraft climbs whether the climb is quicker or slower than
// planned. It never moves away from the aircraft.
void KeepTopOfClimbAhead();

// The step climb is due: starts the timer of its alert.
void NoteStepPointPassed();

void ClimbToStepAltitudeIfAutomatic();

}  // namespace k40::deck
