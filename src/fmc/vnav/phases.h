#pragma once

namespace k40::deck {

// Notices the passage of the top of climb and the top of descent, and reminds the crew to reset the MCP altitude.
void UpdateFlightPhase();

// Moves the top of climb on ahead of the aircraft when the climb has come to it short of the cruise level.
void KeepTopOfClimbAhead();

// The step climb is due: starts the timer of its alert.
void NoteStepPointPassed();

void ClimbToStepAltitudeIfAutomatic();

}  // namespace k40::deck
