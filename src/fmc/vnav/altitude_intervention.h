#pragma once

namespace k40::deck {

// The altitude knob's push. An altitude of 0 or less stands for the one in the window.
void ApplyAltitudeIntervention(int altitude_ft);
// The step climb that the FMC makes by itself at the step point, as the crew would with the knob.
void ApplyAutoStepClimb();

}  // namespace k40::deck
