// The server spreads its work over a cycle of 18 steps, one for each tick of the host: a cycle is one second.
#pragma once

#include <array>
#include <numeric>

namespace k40::fbw {

inline constexpr int kStepsPerCycle = 18;

struct Schedule {
  int tick_slot = 0;  // 0..17; it stays, and that step's work repeats, while the host's tick stands still
  double last_tick_value = 0;
  int startup_seconds = 0;  // since the first frame; stops at 50
  int settle_seconds = 0;   // since the aircraft was last repositioned; stops at 60
};
inline Schedule schedule;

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

 private:
  std::array<double, kStepsPerCycle> samples_{};
};

}  // namespace k40::fbw
