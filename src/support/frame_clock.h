// The host's time as a frame of either module sees it. The host counts 18 ticks a real second; a frame covers the
// ticks that its counter moved since the last frame, each an eighteenth of a real second and `rate` eighteenths of a
// simulated one. A host that draws fewer frames moves the counter on by several; a paused host leaves it standing,
// and its frames cover no time at all.
#pragma once

#include <algorithm>
#include <cstdint>

#include "support/clocks.h"
#include "support/units.h"

namespace k40 {

// A frame counts a real second of ticks at most, as at one frame a second: a leap of the counter (a stall, a long
// load, a reposition, a host that misreports it) would otherwise be taken for minutes of flight in one frame.
inline constexpr int kLongestFrameTicks = kTicksPerSecond;
// The longest frame that the laws fly as it comes, in eighteenths of a simulated second: a simulated second, as at 16x
// on a host of 18 frames a second, 8x on one of 9 and 1x on one of 1.
inline constexpr double kLongestFlownEighteenths = kTicksPerSecond;

// A frame is its ticks and its rate; its lengths on both clocks follow from them.
struct FrameTime {
  int ticks = 0;    // of the host's counter that the frame covers; 0 while paused
  double rate = 1;  // of time, as the host reports it: 1 at real time, 16 at its fastest

  bool Paused() const { return ticks == 0; }
  // Eighteenths of a simulated second in the frame.
  double Eighteenths() const { return ticks * rate; }
  // What the aircraft flew in the frame; none while paused.
  SimSeconds Simulated() const { return SimSeconds(Eighteenths() / kTicksPerSecond); }
  // What the frame took of the user's own time, which the crew's clocks and voices keep; none while paused.
  RealSeconds Real() const { return RealSeconds(double(ticks) / kTicksPerSecond); }
  // The same, up to a simulated second: what the laws fly of the frame. A longer frame, such as the one in which the
  // crew raised the rate beyond what the host's frames allow, is flown as a second, so that no sum, lag or rate term
  // is carried over more time than the laws are steady for; time is brought back at once after it.
  double FlownEighteenths() const { return std::min(Eighteenths(), kLongestFlownEighteenths); }
  // Whether the frame covers more of the flight than real time's tick, as on a slow host or while time runs faster.
  bool CoversMoreThanATick() const { return Eighteenths() > 1 + 1e-6; }
};

// The slots of a cycle of one real second, one a tick, that a frame passed: `passed` of them, up to and including
// `stands_on`, where it came to stand, a bit each. Both modules' cycles move on by the frame's ticks so, and a frame
// does the work of each slot it passed, once; a paused frame, which passes none, does none.
constexpr std::uint32_t SlotsPassed(int stands_on, int passed) {
  std::uint32_t slots = 0;
  for (int back = 0; back < std::min(passed, kTicksPerSecond); ++back)
    slots |= std::uint32_t{1} << (stands_on - back + kTicksPerSecond) % kTicksPerSecond;
  return slots;
}
// Where a cycle that stood on `slot` comes to stand after `ticks`.
constexpr int SlotAfter(int slot, int ticks) { return (slot + ticks) % kTicksPerSecond; }

class FrameClock {
 public:
  // Reads the frame from the host's counter and rate. A frame while the host says it is paused covers no time even
  // if its counter moved, so that the frame after a pause covers the time that passed, not what the pause stood.
  FrameTime Advance(double tick_counter, double rate, bool paused = false);
  // The module starts again: the next frame counts as one tick.
  void Restart() { *this = {}; }

 private:
  double last_counter_ = 0;
  bool counter_seen_ = false;
};

}  // namespace k40
