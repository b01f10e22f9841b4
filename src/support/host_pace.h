// How long a host's frames are, as a pace and not frame by frame. A frame longer than a simulated second is more than
// the laws fly in one go; when such frames take most of the host's time they are its pace, and the rate of time must
// come down until a frame is a second again. One or two of them among short frames are a hiccup, which costs nothing.
#pragma once

#include <array>

#include "support/frame_clock.h"
#include "support/units.h"

namespace k40 {

class HostPace {
 public:
  // The real time over which the pace is judged, in ticks.
  static constexpr int kJudgedTicks = 2 * kTicksPerSecond;

  // Notes a frame of `ticks`; a paused frame, of none, changes nothing.
  void Add(int ticks);
  // The fastest rate at which the frames too long to fly took half the judged time at most: `rate` itself, or one of
  // its halvings down to real time, at which a frame of a real second is a simulated one.
  double FastestFlownRate(double rate) const;
  // The host's frames a second over the judged time, rounded; 0 before any frame.
  int FramesASecond() const;

 private:
  // The share of the judged time that frames too long at `rate` took.
  double LongShare(double rate) const;

  std::array<int, kJudgedTicks> ticks_{};  // of the newest frames, the newest at `newest_`
  int newest_ = 0;
  int kept_ = 0;
};

}  // namespace k40
