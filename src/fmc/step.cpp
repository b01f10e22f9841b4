#include "fmc/step.h"

#include <algorithm>
#include <utility>

#include "common/config.h"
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

namespace k40::deck {
namespace {

constexpr int kMostWarningSteps = 2500;
constexpr int kRequestedGuidanceSlot = 8;
constexpr double kTurnLogMinSpeedKt = 100;

double prev_host_tick = 0;
[[maybe_unused]] const bool kept = start_values.Keep(prev_host_tick);

// The host's tick count stands still while it is paused.
bool TimeHasAdvanced() {
  const double host_tick = ReadToken(Token::TickCount);
  return std::exchange(prev_host_tick, host_tick) != host_tick;
}

void AdvanceFrameCounters() {
  if (config.LogWptTurnData) ++frames.wpt_log_cycle;
  frames.navdata_warning_steps = std::min(frames.navdata_warning_steps + 1, kMostWarningSteps);
  frames.sound_warning_steps = std::min(frames.sound_warning_steps + 1, kMostWarningSteps);
  frames.display_frame_slot = (frames.display_frame_slot + 1) % kFrameSlots;
  frames.frame_counter_36 = (frames.frame_counter_36 + 1) % 36;
  frames.output_cycle_54 = frames.output_cycle_54 % 54 + 1;
}

void CountDownCalloutHoldoffs() {
  for (int* holdoff : {&callouts.gpws_holdoff, &callouts.altitude_callout_holdoff}) {
    if (*holdoff > 0) --*holdoff;
  }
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

// Three times a second.
bool IsGuidanceDue() {
  const int slot = frames.display_frame_slot;
  return slot == 0 || slot == 8 || slot == 12 || frames.frame_counter_36 == 0;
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
  if (!TimeHasAdvanced()) return false;
  AdvanceFrameCounters();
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
