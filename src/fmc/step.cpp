#include "fmc/step.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/config.h"
#include "common/cycle.h"
#include "common/simulated_pace.h"
#include "controls/state/sounds.h"
#include "fmc/distances.h"
#include "fmc/lnav/holding.h"
#include "fmc/lnav/leg_geometry.h"
#include "fmc/lnav/sequencing.h"
#include "fmc/lnav/steering.h"
#include "fmc/logs/flight_log.h"
#include "fmc/logs/turn_log.h"
#include "fmc/state.h"
#include "fmc/tick/host_commands.h"
#include "fmc/tick/sampling.h"
#include "fmc/vnav/crossing_point.h"
#include "fmc/vnav/guidance.h"
#include "fmc/vnav/phases.h"
#include "platform/aircraft.h"
#include "support/start_values.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr int kMostWarningSteps = 2500;
constexpr int kRequestedGuidanceSlot = 8;
constexpr double kTurnLogMinSpeedKt = 100;

double prev_host_tick = 0;
[[maybe_unused]] const bool kept = start_values.Keep(prev_host_tick);

// The host's tick count stands still while it is paused, and moves on by more than one a frame when the host falls
// behind. The first step after the module starts, and one after the host has set its count back, count as one tick.
// A frame counts as kMostSlotsInFrame ticks at most, as in the second module: a leap of the count (a stall, a long
// load, a host that misreports it) would otherwise be taken for minutes of flight in one frame.
double TicksSinceLastStep() {
  const double host_tick = ReadToken(Token::TickCount);
  const double last = std::exchange(prev_host_tick, host_tick);
  if (host_tick == last) return 0;
  return last == 0 || host_tick < last ? 1 : std::min(host_tick - last, double{kMostSlotsInFrame});
}

// The start-up notices and the turn log count frames; the cycles move on by the ticks passed, so that each stays a
// real second long, or two or three, on a host that draws fewer frames.
void AdvanceFrameCounters(double ticks) {
  if (config.LogWptTurnData) ++frames.wpt_log_cycle;
  frames.navdata_warning_steps = std::min(frames.navdata_warning_steps + 1, kMostWarningSteps);
  frames.sound_warning_steps = std::min(frames.sound_warning_steps + 1, kMostWarningSteps);
  const int slots = std::clamp(static_cast<int>(std::lround(ticks)), 1, kMostSlotsInFrame);
  frames.slots_in_frame = slots;
  frames.slots_on_the_way = 0;
  for (int on_the_way = 1; on_the_way < slots; ++on_the_way)
    frames.slots_on_the_way |= std::uint32_t{1} << (frames.display_frame_slot + on_the_way) % kFrameSlots;
  frames.display_frame_slot = (frames.display_frame_slot + slots) % kFrameSlots;
  frames.frame_counter_36 = (frames.frame_counter_36 + slots) % 36;
  frames.output_cycle_54 = (frames.output_cycle_54 + slots - 1) % 54 + 1;
}

// While the host's tick stands still the frame stays on its slot, whose work repeats as on the host.
void StayOnSlot() {
  frames.slots_in_frame = 1;
  frames.slots_on_the_way = 0;
}

void CountDownCalloutHoldoffs() {
  callouts.gpws_holdoff_s = std::max(0.0, callouts.gpws_holdoff_s - sim_clock.FrameRealSeconds());
  callouts.altitude_callout_holdoff_s = std::max(0.0, callouts.altitude_callout_holdoff_s - sim_clock.frame_seconds);
}

void WatchRoute() {
  WatchActiveWaypoint();
  if (config.LogWptTurnData && flight.indicated_airspeed > kTurnLogMinSpeedKt && IsAboveLnavFloor()) LogWaypointTurn();
  if (IsAtActiveWaypoint()) {
    FindNextCrossingPoint();
    NotePassageTime();
  }
  UpdateHolds();
}

// Three times a second at real time, on slots 8, 4 and 6 frames apart; as often in simulated time at any faster rate.
SimulatedPace guidance_pace{.longest_gap_s = kGuidanceLongestGapS};
[[maybe_unused]] const bool pace_kept = start_values.Keep(guidance_pace);

bool IsGuidanceDue() {
  return guidance_pace.IsDue(AnySlotPassed(kGuidanceSlots) || CountPassed(frames.frame_counter_36, 0, 36));
}

void RunGuidance() {
  SequenceWaypointIfDue();
  SteerAlongActiveLeg();
  KeepTopOfClimbAhead();
  ComputeDistancesAlongRoute();
  UpdateVerticalGuidance();
}

}  // namespace

bool UpdateFlightManagement() {
  SampleAttitudeAndSpeeds();
  SampleMcpSelections();
  const double ticks = TicksSinceLastStep();
  SampleFrameLength(ticks);
  if (ticks == 0) {
    StayOnSlot();
    return false;
  }
  AdvanceFrameCounters(ticks);
  SampleAircraft();

  if (HasActiveLeg()) WatchRoute();
  if (lnav.sequence_request) frames.display_frame_slot = kRequestedGuidanceSlot;
  if (HasActiveLeg() && IsGuidanceDue()) RunGuidance();
  CountDownCalloutHoldoffs();
  SendHostCommands();
  if (flight_log.fplog_mode < LogPhase::EndFlight) WriteFlightLog();
  lnav.sequence_request = false;
  return true;
}

}  // namespace k40::deck
