/*
 * Puts shared performance state back to where a flight starts: configured phase speeds, no entered
 * speeds, no vertical milestones passed.
 */
#include "route/pending_performance.h"

#include "cdu/performance_state.h"
#include "common/config.h"
#include "fmc/state.h"

namespace k40::deck {

void RestoreConfiguredSpeeds() {
  // Only the airspeeds are set here; ResetSpeedSchedule adds the Mach numbers itself after this
  // call.
  speeds.climb_ias = config.default_climb_ias;
  speeds.cruise_ias = config.default_cruise_ias;
  speeds.descent_ias = config.default_descent_ias;
}

void ForgetEnteredSpeeds() {
  vnav_entries.climb_ias_entered = vnav_entries.climb_mach_entered = false;
  vnav_entries.cruise_ias_entered = vnav_entries.cruise_mach_entered = false;
  vnav_entries.descent_ias_entered = vnav_entries.descent_mach_entered = false;
}

void RestartVerticalProfile() {
  vnav.toc = false;
  vnav.tod = false;
  vnav.init_tod = false;
  progress.step_climb_passed = false;
  progress.tod_pause_done = false;
  progress.tod_rate_done = false;
  progress.dest_pause_done = false;
}

}  // namespace k40::deck
