#pragma once

namespace k40::fbw {

// Captures the armed mode, and lets an engaged autopilot fly the active one with `pitch_cmd`.
void UpdateVerticalModes();

// When frames are long, VNAV SPD's climb `pitch_cmd` worked out before the laws, for the laws to fly in the same frame.
void FlyVnavSpeedBeforeLaws();

// When frames are long, ALT's `pitch_cmd` worked out before the laws, for the laws to fly in the same frame, as VNAV
// SPD's is, and after TO/GA, so that a capture in TO/GA's run is flown in the frame that made it. After the laws, its
// command of one frame waited a frame for the laws and was held over the next: as a go-around's climb came onto its
// altitude the yoke stood up to 4.8 from real time's mean over the same time at 16x (6.7 at 4x on 6 frames).
void FlyAltitudeBeforeLaws();

// When frames are long, TO/GA's speed on the elevator worked out before the laws, for the laws to fly in the same
// frame, as VNAV SPD's is: after them, at 16x its command of one frame waited a frame for the laws and was held over
// the next, and a go-around from 300 ft sank 27 ft deeper and came up to 4.2 kt faster than real time.
void FlyTogaBeforeLaws();

// When frames are long, G/S's `pitch_cmd` worked out before the laws, for the laws to fly in the same frame: after
// them, its command of one frame waited a frame for the laws and was then held over the next, and at 16x the capture
// pushed the yoke to 86.6 where real time reads 90.1 to 91.4 (87.3 now), the autothrottle's levers following the speed
// that it gained.
void FlyGlideSlopeBeforeLaws();

// The same of G/P, for the same reason, on the glide path's needle of this frame (UpdateIntegratedApproach moves it
// before the laws).
void FlyGlidePathBeforeLaws();

// Starts a mode when there is none, and computes `fd_pitch_tgt`. Without an autopilot it also changes the modes.
void UpdatePitchBar();

}  // namespace k40::fbw
