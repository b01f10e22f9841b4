#include "support/frame_clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace k40 {
namespace {

// Ticks from one reading of the counter to the next. The first frame, which has none before it, and a counter that
// went back (a reload) count as one. The advance is bounded before it is rounded: a leap beyond what a long holds
// (32 bits on some hosts) would round to nonsense.
int TicksBetween(double last, double now, bool last_seen) {
  const double advance = now - last;
  if (!last_seen || advance < 0) return 1;
  return static_cast<int>(std::lround(std::min(advance, double{kLongestFrameTicks})));
}

}  // namespace

FrameTime FrameClock::Advance(double tick_counter, double rate, bool paused) {
  const double last = std::exchange(last_counter_, tick_counter);
  const bool last_seen = std::exchange(counter_seen_, true);
  FrameTime frame{.rate = rate > 0 ? rate : 1};
  if (paused || (last_seen && tick_counter == last)) return frame;
  frame.ticks = TicksBetween(last, tick_counter, last_seen);
  return frame;
}

}  // namespace k40
