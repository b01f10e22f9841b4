// Small flight-phase states and timers that the alerts, the call-outs and the displays test.
#pragma once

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
  int airborne_passes = 0;  // seconds in the air, at most 60

  int step_climb_timer = 0;    // 0 is off; started at 1, it counts seconds up to 300
  int step_climb_ref_alt = 0;  // ft
  int wind_uplink_delay = 0;   // seconds until the requested winds arrive
  bool wind_uplink_received = false;

  FlashTimers pfd_hud_flash_timers;
};
inline FlightPhaseFlags phase_flags;

struct Diagnostics {
  double vas_used_gb = 0;  // address space in use
};
inline Diagnostics diagnostics;

}  // namespace k40::deck
