#include "support/host_pace.h"

#include <cmath>

namespace k40 {
namespace {

constexpr double kMostLongShare = 0.5;

}  // namespace

void HostPace::Add(int ticks) {
  if (ticks <= 0) return;
  newest_ = (newest_ + 1) % kJudgedTicks;
  ticks_[newest_] = ticks;
  if (kept_ < kJudgedTicks) ++kept_;
}

// From the newest frame back, until the frames cover the judged time: each frame is at least a tick, so the ring holds
// enough of them.
double HostPace::LongShare(double rate) const {
  int judged = 0;
  int in_long = 0;
  for (int back = 0; back < kept_ && judged < kJudgedTicks; ++back) {
    const int ticks = ticks_[(newest_ - back + kJudgedTicks) % kJudgedTicks];
    judged += ticks;
    if (ticks * rate > kLongestFlownEighteenths) in_long += ticks;
  }
  return judged > 0 ? double(in_long) / judged : 0;
}

double HostPace::FastestFlownRate(double rate) const {
  while (rate > 1 && LongShare(rate) > kMostLongShare) rate /= 2;
  return rate;
}

int HostPace::FramesASecond() const {
  int judged = 0;
  int frames = 0;
  for (int back = 0; back < kept_ && judged < kJudgedTicks; ++back, ++frames)
    judged += ticks_[(newest_ - back + kJudgedTicks) % kJudgedTicks];
  return judged > 0 ? static_cast<int>(std::lround(double(frames) * kTicksPerSecond / judged)) : 0;
}

}  // namespace k40
