// Smoothing of a reading over simulated time, so that what the crew read of the aircraft lags it by as many seconds
// of flight at every rate of time and on a host of any frame rate, and stands while the host is paused.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

#include "support/clocks.h"
#include "support/units.h"

namespace k40 {

// The mean of the newest samples over the last `window` of simulated time, each weighed by the time that it covered:
// `newest(back)` gives the one `back` frames or steps before the newest, up to `kept` of them, as a value and the time
// it covered, and one that covered none ends them. `Time` is SimSeconds, or a count of eighteenths of a second. Empty
// until a sample has covered some time.
template <class Time, class Newest>
std::optional<double> MeanOverLast(Time window, int kept, Newest newest) {
  const auto amount = [](Time time) {
    if constexpr (std::is_arithmetic_v<Time>) {
      return time;
    } else {
      return time.value;
    }
  };
  double sum = 0;
  Time seen{};
  for (int back = 0; back < kept && seen < window; ++back) {
    const auto [value, covered] = newest(back);
    if (covered <= Time{}) break;
    const Time taken = std::min(covered, window - seen);
    sum += value * amount(taken);
    seen += taken;
  }
  if (seen <= Time{}) return std::nullopt;
  return sum / amount(seen);
}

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
    const auto newest = [this](int back) {
      const Sample& sample = samples_[(newest_ - back + kKept) % kKept];
      return std::pair(sample.value, sample.covered);
    };
    return MeanOverLast(window_, kKept, newest).value_or(0);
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
// second goes over `eighteenths` of them: that share at real time on a host that keeps up, none while paused.
inline double LagShare(double share_per_eighteenth, double eighteenths) {
  return 1 - std::pow(1 - share_per_eighteenth, eighteenths);
}
// The same over `covered`.
inline double LagShare(double share_per_eighteenth, SimSeconds covered) {
  return LagShare(share_per_eighteenth, covered.value * kTicksPerSecond);
}

}  // namespace k40
