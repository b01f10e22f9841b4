#pragma once

namespace k40::deck {

// Notices the passage of the top of climb and the top of descent, and reminds the crew to reset the MCP altitude.
void UpdateFlightPhase();

// The step climb is due: starts the timer of its alert.
void NoteStepPointPassed();

void ClimbToStepAltitudeIfAutomatic();

}  // namespace k40::deck
