// When a climb or a descent has reached its altitude.
#pragma once

namespace k40::fbw {

// The capture band, the altitude that ALT would hold, and the trim speed that manual flight would resume with.
void UpdateAltitudeReferences();

// An altitude that the crew is still dialling is not captured. The modes that can capture count its rest.
void CountSelectedAltitudeRest();
bool SelectedAltitudeHasRested();

// By more than the capture band.
bool IsWellBelow(double altitude_ft);
bool IsWellAbove(double altitude_ft);

bool IsInCaptureBand();

// Changes to ALT, once the selected altitude has rested. True if it did.
bool CaptureSelectedAltitude(double first_vertical_speed);

}  // namespace k40::fbw
