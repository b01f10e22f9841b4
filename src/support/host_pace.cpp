#include "support/host_pace.h"

#include <algorithm>
#include <cmath>

namespace k40 {

double HostPace::FlyableRate(double rate, int ticks) {
  while (rate > 1 && ticks * rate > kLongestFlownEighteenths) rate /= 2;
  return rate;
}

void HostPace::Add(int ticks) {
  if (ticks <= 0) return;
  newest_ = (newest_ + 1) % kKeptUpTicks;
  ticks_[newest_] = ticks;
  if (kept_ < kKeptUpTicks) ++kept_;
}

// From the newest frame back, until the frames cover the time judged: each frame is at least a tick, so the ring holds
// enough of them.
double HostPace::FastestFlownRate(double rate) const {
  int judged = 0;
  int longest = 0;
  for (int back = 0; back < kept_ && judged < kKeptUpTicks; ++back) {
    const int ticks = ticks_[(newest_ - back + kKeptUpTicks) % kKeptUpTicks];
    judged += ticks;
    longest = std::max(longest, ticks);
  }
  return longest > 0 ? FlyableRate(rate, longest) : rate;
}

int HostPace::FramesASecond() const {
  if (kept_ == 0) return 0;
  return static_cast<int>(std::lround(double(kTicksPerSecond) / ticks_[newest_]));
}

}  // namespace k40
