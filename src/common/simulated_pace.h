#pragma once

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

}  // namespace k40::deck
