// How long a host's frames are, judged by the simulated time that each covers. A frame longer than a simulated second
// is more than the laws fly in one go: the first such frame brings the rate of time down at once, to the fastest rate
// at which a frame of its length is a second again. Time goes back up to the rate that the crew set once the host's
// frames have been short enough for it for a few real seconds, so that a hiccup costs the rate only while it lasts.
#pragma once

#include <array>

#include "support/frame_clock.h"
#include "support/units.h"

namespace k40 {

class HostPace {
 public:
  // The real time over which the host must keep up before time goes faster again, in ticks.
  static constexpr int kKeptUpTicks = 3 * kTicksPerSecond;

  // The fastest of `rate` and its halvings, down to real time, at which a frame of `ticks` is a simulated second at
  // most. At real time a frame of a real second is a simulated one, so no slower rate is needed.
  static double FlyableRate(double rate, int ticks);

  // Notes a frame of `ticks`; a paused frame, of none, changes nothing.
  void Add(int ticks);
  // The fastest of `rate` and its halvings at which each of the host's frames of the last kKeptUpTicks would have been
  // flyable; before a frame is noted, `rate` itself.
  double FastestFlownRate(double rate) const;
  // The host's own frame rate now: a real second over the newest frame's length, rounded; 0 before any frame.
  int FramesASecond() const;

 private:
  std::array<int, kKeptUpTicks> ticks_{};  // of the newest frames, the newest at `newest_`
  int newest_ = 0;
  int kept_ = 0;
};

}  // namespace k40
