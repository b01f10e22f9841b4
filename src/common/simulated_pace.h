#pragma once

#include <algorithm>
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
  // On frames of an eighteenth of the flight, as at real time on a host that keeps up, its slots alone: also where a
  // key has moved the slot on and a run comes later than `longest_gap` after the last, as it does at real time.
  bool slots_alone_at_real_time = false;

  // Call once a frame; one in which time stood still brings none nearer.
  bool IsDue(bool slot_due) {
    constexpr SimSeconds kTolerance{1e-6};
    const SimSeconds frame = sim_clock.frame.Simulated();
    since_run += frame;
    const bool between_slots = !slots_alone_at_real_time || sim_clock.frame.Eighteenths() > 1 + 1e-6;
    const bool due = slot_due || (between_slots && since_run + frame > longest_gap + kTolerance);
    if (due) since_run = SimSeconds{};
    return due;
  }
};

// Work that moves a step on each run, rather than catching up with the state as the works above do, paced by slots
// `gap` apart at real time: the crew alerts add and take off one message a run. When the host runs faster, a frame
// runs it as many times as whole gaps of simulated time have passed since its last run, the rest carried on, so that
// its steps come as often in flight time as at real time. A slot that comes before a whole gap has passed runs it once
// and starts the count afresh from there; at real time that is every one of its slots and no other frame.
//
// Each run stands for a moment of the frame: the one at which its gap was flown, or the slot's for a run that the slot
// brought. A run that reads what the aircraft does by the eighteenth reads it as it stood there (EighteenthsBefore).
struct SimulatedSteps {
  SimSeconds gap;
  SimSeconds owed{};
  SimSeconds owed_before{};  // as the frame that RunsDue last counted found it
  bool slot_run = false;     // whether that frame's one run is the slot's

  // Call once a frame; the runs due in it.
  int RunsDue(bool slot_due) {
    constexpr double kTolerance = 1e-6;
    owed_before = owed;
    owed += sim_clock.frame.Simulated();
    int runs = static_cast<int>(std::floor(owed / gap + kTolerance));
    owed -= gap * runs;
    slot_run = slot_due && runs == 0;
    if (slot_run) {
      runs = 1;
      owed = SimSeconds{};
    }
    return runs;
  }

  // The whole eighteenths of the frame flown before its run `run` (0 for the first), as real time's run at that moment
  // reads them: those before the tick on which the run falls, the slot's `ticks_after_slot` before the frame's end for
  // the slot's run. None on a frame of an eighteenth.
  int EighteenthsBefore(int run, int ticks_after_slot) const {
    constexpr double kTolerance = 1e-6;
    const double frame = sim_clock.frame.Eighteenths();
    const double into_frame =
        slot_run ? frame - ticks_after_slot : ((gap * (run + 1) - owed_before) / SimEighteenths::kLength);
    return std::clamp(static_cast<int>(std::ceil(into_frame - kTolerance)) - 1, 0, static_cast<int>(frame));
  }
};

// Work that moves a step at each of its slots where these are not evenly apart, so that no one gap of SimulatedSteps
// keeps them: the crew oxygen test takes its pressure at the engine panel's four looks a second, 4, 4, 4 and 6 ticks
// apart. A frame of an eighteenth of the flight, as at real time on a host that keeps up, runs it at the slot it
// stands on, wherever a key has moved that. A longer one runs it once for each of its slots that the frame's
// simulated eighteenths cross, counted on a cycle of the flight's own time from where the last frame left it: at 16x
// on 18 frames a second, three or four runs in each frame's sixteen eighteenths, as many in a second of flight as at
// real time.
template <typename Slots>
struct SimulatedSlots {
  Slots slots;
  double flown_to = 0;  // the eighteenth of the flight's cycle at which the last frame ended

  // Call once a frame; the runs due in it.
  int RunsDue() {
    constexpr double kTolerance = 1e-6;
    const double eighteenths = sim_clock.frame.Eighteenths();
    if (eighteenths <= 1 + kTolerance) {
      if (eighteenths < kTolerance) return 0;
      flown_to = frames.display_frame_slot;
      return AnySlotPassed(slots) ? 1 : 0;
    }
    int runs = 0;
    const auto last = static_cast<long>(std::floor(flown_to + eighteenths + kTolerance));
    for (auto tick = static_cast<long>(std::floor(flown_to + kTolerance)) + 1; tick <= last; ++tick) {
      for (const int slot : slots) runs += tick % kFrameSlots == slot ? 1 : 0;
    }
    flown_to = std::fmod(flown_to + eighteenths, kFrameSlots);
    return runs;
  }
};

}  // namespace k40::deck
