// The server spreads its work over a cycle of 18 steps, one for each change of the host's tick: a cycle is one real
// second on a host that keeps up. A frame covers the ticks that the host's clock moved since the last, each r
// eighteenths of a simulated second at a rate of time r, and the laws that follow the aircraft take their changes,
// sums and lags over that much time.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace k40::fbw {

inline constexpr int kStepsPerCycle = 18;

struct Schedule {
  int tick_slot = 0;  // 0..17; it stays, and that step's work repeats, while the host's tick stands still
  double last_tick_value = 0;
  bool tick_seen = false;   // a frame has read the tick, so the next can measure how far it moved
  int startup_seconds = 0;  // since the first frame; stops at 50
  int settle_seconds = 0;   // since the aircraft was last repositioned; stops at 60
  double step_length = 1;   // eighteenths of a simulated second in this frame; 0 while the host's clock stands still
};
inline Schedule schedule;

// The simulated seconds that a cycle of frames as long as this one covers: what work done once a cycle takes as its
// second. It is 1 at real time on a host that keeps up.
inline double CycleSeconds() { return schedule.step_length; }
// Whether the host's clock moved in this frame: a rate measured over a frame that took no time is none.
inline bool ClockMoved() { return schedule.step_length > 0; }
// A change over the step, as the change that the same rate makes in an eighteenth of a simulated second; none when
// the clock stood still.
inline double PerEighteenth(double change) { return ClockMoved() ? change / schedule.step_length : 0; }
// What a sum that takes `per_eighteenth` in each eighteenth of a simulated second takes over the step.
inline double OverStep(double per_eighteenth) { return per_eighteenth * schedule.step_length; }
// How far a lag goes in the step towards a target `gap` away, where it goes `per_eighteenth` in an eighteenth of a
// simulated second.
inline double LagOverStep(double per_eighteenth, double gap) {
  if (schedule.step_length == 1 || gap == 0) return per_eighteenth;
  return gap * (1 - std::pow(1 - std::clamp(per_eighteenth / gap, 0.0, 1.0), schedule.step_length));
}

template <typename... Steps>
bool AtStep(Steps... steps) {
  return ((schedule.tick_slot == steps) || ...);
}
inline bool AtEvenStep() { return schedule.tick_slot % 2 == 0; }
inline bool AtOddStep() { return !AtEvenStep(); }
inline bool AtEveryThirdStep() { return AtStep(1, 4, 7, 10, 13, 16); }

// The mean of a value over the last cycle. It rises from 0 during the first one.
class SlotRingAverage {
 public:
  // Stores the sample of the present step and returns the mean.
  double Add(double sample) {
    samples_[schedule.tick_slot] = sample;
    return std::accumulate(samples_.begin(), samples_.end(), 0.0) / kStepsPerCycle;
  }

  // The same, but the mean of the steps of the last simulated second, which are fewer when time runs faster.
  double AddOverASecond(double sample) {
    const int kept = ClockMoved() ? std::clamp(static_cast<int>(std::lround(kStepsPerCycle / schedule.step_length)), 1,
                                               kStepsPerCycle)
                                  : kStepsPerCycle;
    if (kept == kStepsPerCycle) return Add(sample);
    samples_[schedule.tick_slot] = sample;
    double sum = 0;
    for (int back = 0; back < kept; ++back)
      sum += samples_[(schedule.tick_slot - back + kStepsPerCycle) % kStepsPerCycle];
    return sum / kept;
  }

 private:
  std::array<double, kStepsPerCycle> samples_{};
};

}  // namespace k40::fbw
