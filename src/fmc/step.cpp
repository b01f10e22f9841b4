#include "fmc/step.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "common/config.h"
#include "common/cycle.h"
#include "common/simulated_pace.h"
#include "controls/state/sounds.h"
#include "core/state.h"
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
#include "support/frame_clock.h"
#include "support/start_values.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr Frames kMostWarningSteps{2500};
constexpr int kRequestedGuidanceSlot = 8;
constexpr double kTurnLogMinSpeedKt = 100;

FrameClock host_clock;
[[maybe_unused]] const bool kept = start_values.Keep(host_clock);

// The start-up notices and the turn log count frames; the cycles move on by the ticks passed, so that each stays a
// real second long on a host that draws fewer frames. A paused frame moves none of them and passes no slot.
void AdvanceFrameCounters(const FrameTime& frame) {
  const int slots = std::min(frame.ticks, kMostSlotsInFrame);
  frames.slots_in_frame = slots;
  frames.slots_on_the_way = 0;
  if (slots == 0) return;
  if (config.LogWptTurnData) ++frames.wpt_log_cycle;
  frames.navdata_warning_steps = std::min(frames.navdata_warning_steps + Frames{1}, kMostWarningSteps);
  frames.sound_warning_steps = std::min(frames.sound_warning_steps + Frames{1}, kMostWarningSteps);
  frames.display_frame_slot = SlotAfter(frames.display_frame_slot, slots);
  frames.slots_on_the_way =
      SlotsPassed(frames.display_frame_slot, slots) & ~(std::uint32_t{1} << frames.display_frame_slot);
  frames.frame_counter_36 = (frames.frame_counter_36 + slots) % 36;
  frames.output_cycle_54 = (frames.output_cycle_54 + slots - 1) % 54 + 1;
}

void CountDownCalloutHoldoffs() {
  callouts.gpws_holdoff.Run(sim_clock.frame.Real());
  callouts.altitude_callout_holdoff.Run(sim_clock.frame.Simulated());
}

bool IsPassageTwoStepsAway();

void WatchRoute() {
  WatchActiveWaypoint();
  if (config.LogWptTurnData && flight.indicated_airspeed > kTurnLogMinSpeedKt && IsAboveLnavFloor()) LogWaypointTurn();
  if (IsAtActiveWaypoint() && !IsPassageTwoStepsAway()) {
    FindNextCrossingPoint();
    NotePassageTime();
  }
  UpdateHolds();
}

// Three times a second at real time, on slots 8, 4 and 6 frames apart; as often in simulated time at any faster rate.
SimulatedPace guidance_pace{.longest_gap = kGuidanceLongestGap};
[[maybe_unused]] const bool pace_kept = start_values.Keep(guidance_pace);

// At real time the guidance passes a waypoint at its step after the one that found it within the change distance, 8, 4
// or 6 ticks later. A frame that covers more than a tick measures the leg at its end and passes the waypoint at the
// second of real time's steps, counted on a cycle of the flight's own time, after the distance crossed the change
// distance: judged on the distance that the frame before left, the waypoint passed a whole frame late, at 4x on 6 at
// 102.67 s for real time's 101.94 s, and the new heading went out a second after real time's; judged on the distance at
// the frame's end alone, the hold's fix passed a frame early.
struct PassageSteps {
  int leg = kNoLeg;     // the active leg when the last frame ended
  LatLon waypoint;      // and its waypoint, whose distance the frame left
  int slot_left = 0;    // the slot of the guidance's cycle that the last frame left
  double flown_to = 0;  // the eighteenth of the flight's cycle at which the last frame ended
  int steps_owed = 0;   // of real time's guidance before the waypoint passes
  // Where in this frame, as a share of it before its end, real time's step passes the waypoint.
  std::optional<double> share_to_end;
};
PassageSteps passage;
[[maybe_unused]] const bool passage_kept = start_values.Keep(passage, frames_passage);

// Real time's guidance steps that the frame's flight crosses after `from` eighteenths of it, up to the `nth` of them;
// with it, the point of the frame at which the last counted falls, in eighteenths from its start.
struct StepsCrossed {
  int found = 0;
  double last_at = 0;
};
StepsCrossed GuidanceStepsAfter(double from, double eighteenths, int nth = std::numeric_limits<int>::max()) {
  constexpr double kTolerance = 1e-6;
  StepsCrossed crossed;
  const auto last = static_cast<long>(std::floor(passage.flown_to + eighteenths + kTolerance));
  for (auto tick = static_cast<long>(std::floor(passage.flown_to + from + kTolerance)) + 1; tick <= last; ++tick) {
    for (const int slot : kGuidanceSlots) {
      if (tick % kFrameSlots != slot || crossed.found >= nth) continue;
      ++crossed.found;
      crossed.last_at = static_cast<double>(tick) - passage.flown_to;
    }
  }
  return crossed;
}

// The waypoint passes at the `owed`th of real time's steps after `from`, if the frame crosses that many.
void OweSteps(int owed, double from, double eighteenths) {
  const StepsCrossed crossed = GuidanceStepsAfter(from, eighteenths, owed);
  passage.steps_owed = owed - crossed.found;
  if (owed > 0 && passage.steps_owed <= 0) passage.share_to_end = (eighteenths - crossed.last_at) / eighteenths;
}

// A key moves the guidance's cycle to its slot between two frames, and real time's steps follow it from there: the
// flight's cycle follows it at that moment, the end of the frame before.
void FollowJumpedSlot() {
  if (frames.display_frame_slot == passage.slot_left) return;
  passage.flown_to = frames.display_frame_slot + (passage.flown_to - std::floor(passage.flown_to));
}

// The distance that the frame before left measures the waypoint now active only if the leg and its waypoint are the
// ones it ended on and nothing since has had the guidance look at the leg afresh. A direct-to or a reposition onto a
// waypoint already within the change distance is found there by real time's first guidance step after it and passed
// at the second, as a crossing at the frame's start: counted from the distance of the waypoint flown before, or from
// the unknown distance that a direct-to leaves, it came a frame late at 4x on 6.
bool FrameBeforeMeasuredTheWaypoint(double before) {
  return passage.leg == route.stpos && passage.waypoint.lat == lnav.active_wpt.lat &&
         passage.waypoint.lon == lnav.active_wpt.lon && before < kLegLookedAtAfreshNm;
}

void MeasurePassage(const FrameTime& frame) {
  passage.share_to_end.reset();
  const double eighteenths = frame.Eighteenths();
  if (eighteenths <= 1 + 1e-6) {
    passage.steps_owed = 0;
    return;
  }
  const double before = lnav.dist_to_active_wpt;
  const double change = lnav.wpt_change_dist;
  const bool measured = FrameBeforeMeasuredTheWaypoint(before);
  MeasureActiveLeg();
  const double after = lnav.dist_to_active_wpt;
  if (!measured) {
    OweSteps(after < change ? 2 : 0, 0, eighteenths);
  } else if (passage.steps_owed > 0) {
    OweSteps(passage.steps_owed, 0, eighteenths);
  } else if (before >= change && after < change && before > after) {
    OweSteps(2, eighteenths * (before - change) / (before - after), eighteenths);
  }
}

// At real time the route's next crossing point is found once the guidance has found the waypoint within the change
// distance, a step before it passes: moved on the frame's own measure, at 1x on 3 the 4,000 ft crossing went out at
// 103.0 s for real time's 103.72 s, and the autopilot read it 0.83 s early.
bool IsPassageTwoStepsAway() {
  return passage.steps_owed >= 2 && lnav.dist_to_active_wpt >= 0 && !lnav.sequence_request;
}

// The flight's cycle moves on by the frame's flight, and a frame of a tick keeps it on the guidance's own; the leg and
// waypoint that the distance the frame leaves belongs to are noted after the guidance has passed any.
void NotePassageAtFrameEnd(const FrameTime& frame) {
  const double eighteenths = frame.Eighteenths();
  passage.flown_to = eighteenths <= 1 + 1e-6 ? static_cast<double>(frames.display_frame_slot)
                                             : std::fmod(passage.flown_to + eighteenths, kFrameSlots);
  passage.leg = route.stpos;
  passage.waypoint = lnav.active_wpt;
  passage.slot_left = frames.display_frame_slot;
}

bool IsGuidanceDue() {
  return guidance_pace.IsDue(AnySlotPassed(kGuidanceSlots) || CountPassed(frames.frame_counter_36, 0, 36));
}

// The cross-track error that the navigation display letters its readout by is held once a real second at real time,
// on the first slot, and as often in simulated time at any faster rate: held once a real second, at 16x it stood for
// 16 s of flight, and through a hold's turn the display lettered the side that the aircraft had crossed from 8 s
// before. A hold that falls due between two runs of the guidance waits for the next, and none waits without a leg.
SimulatedPace held_cross_track_pace{.longest_gap = kHeldCrossTrackLongestGap};
bool cross_track_hold_owed = false;
[[maybe_unused]] const bool held_cross_track_kept = start_values.Keep(held_cross_track_pace, cross_track_hold_owed);

void RunGuidance() {
  if (passage.steps_owed <= 0 || lnav.sequence_request) SequenceWaypointIfDue();
  SteerAlongActiveLeg(std::exchange(cross_track_hold_owed, false));
  KeepTopOfClimbAhead();
  ComputeDistancesAlongRoute();
  UpdateVerticalGuidance();
}

}  // namespace

bool UpdateFlightManagement() {
  SampleMcpSelections();
  const FrameTime frame = host_clock.Advance(ReadToken(Token::TickCount), ReadSimRate(), module_state.sim_paused);
  SampleFrameLength(frame);
  // The speeds are smoothed over the time that this frame covers.
  SampleAttitudeAndSpeeds();
  FollowJumpedSlot();
  AdvanceFrameCounters(frame);
  frames_passage = {};
  if (frame.Paused()) return false;
  NoteHoldSideAtFrameStart();
  SampleAircraft();

  if (HasActiveLeg()) {
    MeasurePassage(frame);
    WatchRoute();
  }
  if (lnav.sequence_request) frames.display_frame_slot = kRequestedGuidanceSlot;
  cross_track_hold_owed = (held_cross_track_pace.IsDue(SlotPassed(0)) || cross_track_hold_owed) && HasActiveLeg();
  if (HasActiveLeg() && IsGuidanceDue()) {
    const int leg_before = route.stpos;
    const double heading_before = lnav.fms_heading;
    const bool steered_before = !holding.InPattern();
    RunGuidance();
    // The heading that real time sent before its step passed the waypoint is the leg's before it.
    if (route.stpos != leg_before && passage.share_to_end && steered_before) {
      frames_passage = {passage.share_to_end, heading_before};
    }
    // A hold whose leg the guidance has just made active takes over the steering on this step. The hold's leg begins
    // and ends at its fix, so the route has no course along it and would steer off the bearing to the fix (at HOCKN by
    // 10 degrees) for the rest of the frame, which on a busy host or at a rate lasts up to a simulated second.
    if (route.stpos != leg_before && HasActiveLeg()) UpdateHolds();
  }
  CountDownCalloutHoldoffs();
  SendHostCommands();
  if (flight_log.fplog_mode < LogPhase::EndFlight) WriteFlightLog();
  NotePassageAtFrameEnd(frame);
  lnav.sequence_request = false;
  return true;
}

}  // namespace k40::deck
