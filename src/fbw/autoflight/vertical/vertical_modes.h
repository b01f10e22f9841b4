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

// When time runs faster, VNAV PTH's `pitch_cmd` worked out before the laws, for the laws to fly in the same frame, as
// ALT's is, and on every frame (on a slow host, while it holds its level ahead of the top of descent): at its steps
// after the laws, at 16x the top of descent's crossing altitude waited for the path's next step, the push a frame for
// the laws, and it was then held over the frame after, so that the yoke moved 2.7 s after the crossing altitude came,
// where real time takes 0.5 s (1.3 s at 4x on 6 and 2x on 3 frames; 0.9, 0.7 and 0.7 s now). A frame that stands for
// the moment of VNAV PTH's speed takes the speed up first, as the path's own run at real time does: taken up after the
// path, the hold's speed came to the path a frame late, and at 4x on 6 frames the descent that it shallows stood 15.7
// ft off real time's. At real time on a slow host the path down stays after the laws at its steps: flown before them,
// 1x on 3 frames parted from real time twice as far over the path's swings down to 15,000 ft (the trim by 49 per cent
// of its range where it parts by 23), and on the arrival's path ended some three times as far below real time's. Its
// level flight ahead of the top of descent is flown before them there, so that the push-over comes in the frame that
// works it out: flown after the laws, the elevator took the push a frame late and held it over the frame after, the V/S
// stood 33 ft/min short of real time's 2.8 s later, and the flap marks came a look, 3 s, late. The frame after that
// level is flown before the laws as well, for handed back to them in the frame after the path went down, the laws would
// fly that frame's command a second time. The levels after the top of descent, at the arrival's constraints and in a
// hold, stay after the laws with the path down: flown before them, the hold's level at 7000 ft stood the elevator three
// units short of the trim's dead band, and the trim ran on with the outbound turn's pull to 0.14 past real time's. A
// VNAV PTH that VNAV SPD hands over to before the laws waits for the next frame.
void FlyVnavPathBeforeLaws();

// When frames are long, TO/GA's speed on the elevator worked out before the laws, for the laws to fly in the same
// frame, as VNAV SPD's is: after them, at 16x its command of one frame waited a frame for the laws and was held over
// the next, and a go-around from 300 ft sank 27 ft deeper and came up to 4.2 kt faster than real time.
void FlyTogaBeforeLaws();

// When frames are long, FLCH's speed on the elevator worked out before the laws, for the laws to fly in the same frame,
// as VNAV SPD's is: after them, at 16x its command of one frame waited a frame for the laws and was held over the next,
// and the climb rang, the yoke swinging about its mean by 1.39 where real time's swings by 0.23 (0.40 now). After ALT,
// which takes over an altitude that FLCH captures in its run in the next frame.
void FlyLevelChangeBeforeLaws();

// When frames are long, V/S's and FPA's `pitch_cmd` worked out before the laws, for the laws to fly in the same frame,
// as FLCH's is: after them, a rate newly selected waited a frame for the laws and at 16x another for the modes' step,
// and a climb dialled at the cruise pulled the yoke 3.56 s after the dial at 16x and 2.00 s at 4x on 6 frames, where
// real time pulls after 0.22 s (1.78 and 1.33 s now, the frame of the dial and the one that brings the window's rate
// back from the host). After ALT and FLCH, which take over an altitude that V/S captures in its run in the next frame.
void FlyRateBeforeLaws();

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
