// Smoothing of a reading over simulated time, so that what the crew read of the aircraft lags it by as many seconds
// of flight at every rate of time and on a host of any frame rate, and stands while the host is paused.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "support/clocks.h"
#include "support/units.h"

namespace k40 {

// The mean of a reading over the last `window` of simulated time, each frame's sample weighted by the time that the
// frame covered. A frame that covers no time adds nothing. Until a whole window has been seen it is the mean of what
// has: it starts at the first sample, not at 0.
class SimulatedMean {
 public:
  explicit constexpr SimulatedMean(SimSeconds window) : window_(window) {}

  double Add(double sample, SimSeconds covered) {
    if (covered > SimSeconds{}) {
      newest_ = (newest_ + 1) % kKept;
      samples_[newest_] = {sample, covered};
    }
    return Mean();
  }

  double Mean() const {
    double sum = 0;
    SimSeconds seen{};
    for (int back = 0; back < kKept && seen < window_; ++back) {
      const Sample& sample = samples_[(newest_ - back + kKept) % kKept];
      if (sample.covered <= SimSeconds{}) break;
      const SimSeconds taken = std::min(sample.covered, window_ - seen);
      sum += sample.value * taken.value;
      seen += taken;
    }
    return seen > SimSeconds{} ? sum / seen.value : 0;
  }

 private:
  // Enough for a second at an eighth of real time on a host that keeps up.
  static constexpr int kKept = 160;
  struct Sample {
    double value = 0;
    SimSeconds covered{};
  };
  SimSeconds window_;
  std::array<Sample, kKept> samples_{};
  int newest_ = kKept - 1;
};

// How much of the way to its target a lag that goes `share_per_eighteenth` of it in each eighteenth of a simulated
// second goes over `covered`: that share at real time on a host that keeps up, none while paused.
inline double LagShare(double share_per_eighteenth, SimSeconds covered) {
  return 1 - std::pow(1 - share_per_eighteenth, covered.value * kTicksPerSecond);
}

}  // namespace k40
