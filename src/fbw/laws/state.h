// What the pilot asks of the flight controls, and the state of the laws that turn it into surface positions.
// Positions are in the host's axis units: elevator negative nose up, aileron and rudder positive to the left.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "fbw/cycle.h"
#include "fbw/schedule.h"

namespace k40::fbw {

inline constexpr double kFullAxis = 16383;
inline constexpr double kResetTrimSpeed = 170;  // knots

// The form of event in which the pilot's hardware last reported an axis. The laws answer in the other form.
enum class EventKind { Axis = 1, Plain = 2 };

struct PilotControls {
  double pilot_elevator = 0;
  double pilot_aileron = 0;
  double pilot_rudder = 0;
  EventKind elev_event_kind = EventKind::Plain;  // elevator and rudder
  EventKind aileron_event_kind = EventKind::Plain;
  double stick_pitch_command = 0;  // degrees a second, nose up positive; the autoflight has a pitch_cmd of its own
  double yaw_target = 0;           // degrees of sideslip
};
inline PilotControls pilot;

struct FlightComputers {
  bool pfc_normal = true;     // false in direct mode, where the pilot's inputs go straight to the surfaces
  double trim_ref_spd = 160;  // knots: the speed that the pitch law holds hands off
  double law_authority = 0;   // 0 on the ground, where the column moves the elevator, to 1 in flight
  double law_authority_target = 0;
};
inline FlightComputers flight_computers;

// Measures how fast an attitude falls, in degrees a simulated second: the mean over the last simulated second, which
// the measure closes half its way to in each eighteenth of a simulated second that a run covers, up to `most_closes`
// of it in one run (fbw/cycle.h), or over a long frame as its runs would. Closed by half in each run instead, it would
// lag the more the longer the frames: at 4x on a host that keeps up, a third of a second behind, and the pitch law
// flying on it swings the nose through 8 degrees every few seconds.
struct RateFilter {
  SlotRingAverage history;
  double previous = 0;
  double rate = 0;
  double most_closes = 1;
  // Whether a frame of several runs closes as those runs would, each on the mean as it stood at its own end, on the
  // straight way from the frame before's mean to this one's: then the measure lags the mean by a run's closing, as at
  // real time, and does not reach the frame's mean in full.
  bool closes_as_the_runs = true;
  double mean_before = 0;
  // The measures of the frame's runs summed, each as it stood at its run's end: what a sum of the measure taken run by
  // run at real time takes over the frame. Over a long frame that closes as its runs would, the sum is what their
  // measures come to whatever way they took between the frame's ends, and so a sum of it over many frames stands where
  // real time's does once the attitude stands still; otherwise it is the frame's measure for each of its runs.
  double over_frame = 0;
  double owed = 0;  // what the means over the coming runs still owe the samples stored (SlotRingAverage::StillToCount)

  // A run over no time leaves the measure as it was. The change is taken over the time in which the host flew it.
  double Update(double attitude, Span span) {
    if (!span.Moved()) return rate;
    const double sample = AsHostFlew(span).PerRun(previous - attitude) * kStepsPerCycle;
    const double mean = history.AddOverASecond(sample);
    const double owed_before = std::exchange(owed, history.StillToCount());
    if (closes_as_the_runs && span.runs > 1) {
      // The run k runs before the frame's end closes half its way to the mean as it stood then, k runs' way behind
      // this frame's: the halves sum to 1 - kept, and what they lag to 1 - (runs + 1) kept of a run's way.
      const double kept = std::pow(0.5, span.runs);
      const double way_a_run = (mean - mean_before) / span.runs;
      const double rate_before = rate;
      rate = mean * (1 - kept) + rate * kept - way_a_run * (1 - (span.runs + 1) * kept);
      // Each run closes half its way from the measure before it to its mean, so the runs' measures sum to their means
      // less what the measure moved over them; and the means to the samples less what they still owe grew by.
      over_frame = span.OverRuns(sample) - (owed - owed_before) - (rate - rate_before);
    } else {
      const double kept = std::max(std::pow(0.5, span.runs), 1 - most_closes);
      rate = mean * (1 - kept) + rate * kept;
      over_frame = span.OverRuns(rate);
    }
    mean_before = mean;
    previous = attitude;
    return rate;
  }
};

// A surface's position as the laws last sent it to the host. Outside autopilot control a position goes out only when it
// stands more than a little from the one that the surface holds, which keeps the traffic low while the controls are
// still. Measured from the surface and not from the previous command, a position that the autopilot left there is
// replaced as soon as the pilot's command differs from it, and a command that creeps on in small changes is followed.
struct SentPosition {
  std::optional<double> held;  // none before the laws first send, and after direct mode, whose inputs go straight out

  bool StandsApart(double position, double by) const { return !held || std::abs(position - *held) > by; }
};

struct PitchChannel {
  RateFilter pitch_rate{.most_closes = kMostPitchRateMeasureCloses, .closes_as_the_runs = false};
  double speed_term = 0;  // speed stability, degrees a second
  double stick_gain = 0;
  double envelope_term = 0;
  double bank_abs = 0;  // of the previous step
  double pitch_target = 0;
  double pitch_err = 0;
  double rate_err = 0;      // of the pitch rate from its target, before the authority weighs it
  double pitch_integ = -2;  // from load and after a reset alike
  double pitch_derr = 0;
  double elev_cmd = 0;
  // Over a long frame flown by hand, or through VNAV's take-up of a new speed: real time's mean over the next one's
  // runs.
  std::optional<double> elev_cmd_sent;
  // The part of VNAV's step of the command that the last frame's target moved by, and the share of the time that
  // frame's work was held over that real time flew before taking the step up; none but after such a frame.
  struct StepTakenUp {
    double moved;
    double share_before;
  };
  std::optional<StepTakenUp> step_taken_up;
  double stick_before = 0;  // the pilot's stick command, as the frame before ended
  double tailstrike_term = 0;
  double flare_term = 0;
  double elev_out = 0;                      // worked out at each run, whether sent or not
  std::optional<double> hand_law_elevator;  // the law's part of the hand elevator at the end of the last frame
  SentPosition elevator;
  double trim_cmd = 0;
  SimSeconds trim_hold_secs;
  SlotRingMost frame_lengths;  // eighteenths of a simulated second that the host flew in each frame
};
inline PitchChannel pitch_channel;

struct RollChannel {
  RateFilter roll_rate;
  double roll_integ = 0;
  bool held_before = false;  // whether the hands-off hold held the bank in the frame before
  double roll_cmd = 0;
  SentPosition aileron;  // the pilot's or the autopilot's, after the hydraulics' share
};
inline RollChannel roll_channel;

struct YawChannel {
  SlotRingAverage yaw_input_hist;
  double yaw_err_prev = 0;
  double yaw_integ = 0;
  double yaw_damper_cmd = 0;
  double rudder_out = 0;
  SentPosition rudder;
};
inline YawChannel yaw_channel;

}  // namespace k40::fbw
