// The actions of the mode control panel that are also reached from outside it.
#pragma once

namespace k40::deck {

void OnAutopilotDisengageBar();
// The altitude knob's push. An altitude of 0 or less stands for the one in the window.
void ApplyAltitudeIntervention(int altitude_ft);
void ApplyAutoStepClimb();

}  // namespace k40::deck
