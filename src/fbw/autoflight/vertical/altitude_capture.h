// When a climb or a descent has reached its altitude.
#pragma once

namespace k40::fbw {

// The capture band, the altitude that ALT would hold, and the trim speed that manual flight would resume with.
void UpdateAltitudeReferences();

// When frames are long, the capture band as real time measures it once a second, before the modes fly: at the moment
// of its step within the frame, from the vertical speed of that moment, on the straight way from the frame before's
// end to this one's. Measured at each frame's end, from the descent that had shallowed since, the band into 5,000 ft
// on the approach was 300 ft at 4x on 6 frames where real time's is 307.
void MeasureCaptureBandOverTheFrame();

// The vertical speed at which a capture that begins in this frame, `alt_err` from its target, came within the band:
// when frames are long, that of the moment within the frame where the altitude crossed into it, or came within it
// as the band was measured; else, or when it was within it before the frame, that of the frame's end.
double VerticalSpeedAtCaptureEntry(double alt_err);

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
