#pragma once

#include "common/flight_data.h"

namespace k40::deck {

// Work paced by frame slots, which at real time leave at most `longest_gap_s` between two runs. When the host runs
// faster, each frame covers more of the flight, and the work runs on more frames than its slots so that no more
// simulated time passes between two runs than at real time: every frame once a frame is as long as that gap. The
// works so paced, and their slots, stand in common/cycle.h.
struct SimulatedPace {
  double longest_gap_s;
  double since_run_s = 0;

  // Call once a frame; one in which time stood still brings none nearer.
  bool IsDue(bool slot_due) {
    constexpr double kToleranceS = 1e-6;
    since_run_s += sim_clock.frame_seconds;
    const bool due = slot_due || since_run_s + sim_clock.frame_seconds > longest_gap_s + kToleranceS;
    if (due) since_run_s = 0;
    return due;
  }
};

}  // namespace k40::deck
