#include "support/frame_clock.h"

#include <gtest/gtest.h>

namespace k40 {
namespace {

// Each frame as the host's counter, its rate and its pause give it, and what the frame covers.
TEST(FrameClock, AFrameCoversTheTicksTheCounterMovedAndNoneWhilePaused) {
  const struct {
    double counter, rate;
    bool paused;
    int ticks;
    double seconds;
  } kFrames[] = {
      {500, 1, false, 1, 1.0 / 18},    // the first frame has no tick before it
      {501, 1, false, 1, 1.0 / 18},    // a host that keeps up
      {504, 16, false, 3, 48.0 / 18},  // six frames a second at 16x
      {504, 16, false, 0, 0},          // paused: the counter stands
      {504, 16, true, 0, 0},           // paused, and the host says so
      {530, 16, true, 0, 0},           // a host whose counter runs on through its pause
      {531, 16, false, 1, 16.0 / 18},  // the first frame after it covers the tick since, not the pause
      {549, 1, false, 18, 1},          // one frame a second
      {549.4, 0.25, false, 0, 0},      // less than a tick moved
      {9e12, 1, false, 18, 1},         // a leap counts as a real second at most
      {12, 1, false, 1, 1.0 / 18},     // a counter set back
  };
  FrameClock clock;
  for (const auto& frame : kFrames) {
    const FrameTime time = clock.Advance(frame.counter, frame.rate, frame.paused);
    EXPECT_EQ(time.ticks, frame.ticks) << frame.counter;
    EXPECT_DOUBLE_EQ(time.Simulated().value, frame.seconds) << frame.counter;
    EXPECT_DOUBLE_EQ(time.Real().value, frame.ticks / 18.0) << frame.counter;
  }
}

}  // namespace
}  // namespace k40
