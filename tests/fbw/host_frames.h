// Frames of the host's clock as the server's schedule takes them, for blocks run on their own.
#pragma once

#include "fbw/schedule.h"
#include "support/frame_clock.h"

namespace k40::fbw {

// A frame in which the host's tick moved on by `ticks` at this rate of time; a paused host's moves on by none.
inline void PassFrame(double rate = 1, int ticks = 1) {
  MoveOn(FrameTime{.ticks = ticks, .rate = rate});
}

// Frames of a tick each until the schedule stands on that step of its cycle.
inline void PassFramesTo(int step) {
  while (schedule.tick_slot != step) PassFrame();
}

}  // namespace k40::fbw
