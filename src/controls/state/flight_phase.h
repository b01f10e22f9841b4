// Small flight-phase states and timers that the alerts, the call-outs and the displays test.
#pragma once

#include <optional>

#include "support/clocks.h"

namespace k40::deck {

enum class ClimbOutPhase { Unknown = -1, OnGround = 0, TakeoffClimb = 1, ClimbedOut = 2 };
enum class LandingPrompt { None = 0, Due = 1, Played = 2, OnGround = 10 };
enum class TakeoffData { Incomplete = 0, Complete = 1, Rolling = 2 };
enum class ClimbDescent { Climbing = 4, Descending = 6 };

// The PFD and the head-up display highlight a crossing while these run.
struct FlashTimers {
  RealCountdown mach;
  RealCountdown altitude_2500;
  RealCountdown decision_height;
};

struct FlightPhaseFlags {
  ClimbOutPhase gpws_takeoff_phase = ClimbOutPhase::Unknown;  // climbed out above 1300 ft
  ClimbOutPhase config_gear_phase = ClimbOutPhase::Unknown;   // climbed out above 1500 ft, flaps retracting
  LandingPrompt landing_prompt_state = LandingPrompt::None;
  TakeoffData takeoff_data_state = TakeoffData::Incomplete;
  bool takeoff_complete = false;
  ClimbDescent climb_descent_state = ClimbDescent::Climbing;
  SimStopwatch airborne_passes;  // the simulated time in the air, up to a minute; none on the ground

  // From the step climb point, until the step is begun or given up; it stops at five minutes, when the step is due.
  std::optional<SimStopwatch> step_climb_timer;
  int step_climb_ref_alt = 0;       // ft
  RealCountdown wind_uplink_delay;  // until the requested winds arrive, as the crew wait for the ground
  bool wind_uplink_received = false;

  FlashTimers pfd_hud_flash_timers;
};
inline FlightPhaseFlags phase_flags;

struct Diagnostics {
  double vas_used_gb = 0;  // address space in use
};
inline Diagnostics diagnostics;

}  // namespace k40::deck
