#pragma once

namespace k40::fbw {

// Captures the armed mode, and lets an engaged autopilot fly the active one with `pitch_cmd`.
void UpdateVerticalModes();

// When frames are long, VNAV SPD's climb `pitch_cmd` worked out before the laws, for the laws to fly in the same frame.
void FlyVnavSpeedBeforeLaws();

// Starts a mode when there is none, and computes `fd_pitch_tgt`. Without an autopilot it also changes the modes.
void UpdatePitchBar();

}  // namespace k40::fbw
