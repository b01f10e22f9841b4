#pragma once

#include <cmath>

#include "common/flight_data.h"

namespace k40::deck {

// Work paced by frame slots, which at real time leave at most `longest_gap` between two runs. When the host runs
// faster, each frame covers more of the flight, and the work runs on more frames than its slots so that no more
// simulated time passes between two runs than at real time: every frame once a frame is as long as that gap. The
// works so paced, and their slots, stand in common/cycle.h.
struct SimulatedPace {
  SimSeconds longest_gap;
  SimSeconds since_run{};

  // Call once a frame; one in which time stood still brings none nearer.
  bool IsDue(bool slot_due) {
    constexpr SimSeconds kTolerance{1e-6};
    const SimSeconds frame = sim_clock.frame.Simulated();
    since_run += frame;
    const bool due = slot_due || since_run + frame > longest_gap + kTolerance;
    if (due) since_run = SimSeconds{};
    return due;
  }
};

// Work that moves a step on each run, rather than catching up with the state as the works above do, paced by slots
// `gap` apart at real time: the crew alerts add and take off one message a run. When the host runs faster, a frame
// runs it as many times as whole gaps of simulated time have passed since its last run, the rest carried on, so that
// its steps come as often in flight time as at real time. A slot that comes before a whole gap has passed runs it once
// and starts the count afresh from there; at real time that is every one of its slots and no other frame.
struct SimulatedSteps {
  SimSeconds gap;
  SimSeconds owed{};

  // Call once a frame; the runs due in it.
  int RunsDue(bool slot_due) {
    constexpr double kTolerance = 1e-6;
    owed += sim_clock.frame.Simulated();
    int runs = static_cast<int>(std::floor(owed / gap + kTolerance));
    owed -= gap * runs;
    if (slot_due && runs == 0) {
      runs = 1;
      owed = SimSeconds{};
    }
    return runs;
  }
};

}  // namespace k40::deck
