#include "fbw/autoflight/vertical/vnav.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "fbw/autoflight/autothrottle_modes.h"
#include "fbw/autoflight/state.h"
#include "fbw/autoflight/vertical/altitude_capture.h"
#include "fbw/autoflight/vertical/climb_and_descent.h"
#include "fbw/autoflight/vertical/pitch_commands.h"
#include "fbw/cycle.h"
#include "fbw/laws/speed_envelope.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "interface/autoflight.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr double kSteepestDescentFpm = -3000;
// A level-off slows the climb, and the capture band narrows with it faster than the aircraft closes on its target.
// So only a target that has moved this much further away than it was starts a new climb.
constexpr double kTargetMovedAwayFt = 100;
constexpr double kNoLevelOffFt = 1e9;

struct PathGains {
  double integral_limit;
  double rate_near_limit;
  double integral;
  double rate;
  double overall;
  double highest_fpm;
};
constexpr PathGains kAutopilotPath = {800, 35, 0.25, 50, 1.6, -300};
constexpr PathGains kDirectorPath = {500, 40, 0.3, 40, 1.8, 300};

double vpath_dev_integ = 0;
double vpath_dev_prev = 0;
double closest_level_off_ft = kNoLevelOffFt;  // the least distance to the level-off since VNAV PTH began
[[maybe_unused]] const bool kept = start_values.Keep(vpath_dev_integ, vpath_dev_prev, closest_level_off_ft);

void Command(double pitch_rate) {
  if (autoflight.ap_engaged) {
    autoflight.pitch_cmd = pitch_rate;
  } else {
    director.fd_pitch_tgt = ReadPitchAttitude() - pitch_rate;
  }
}

void CommandSpeed(double knots, Span span) { Command(AirspeedToPitchCommand(knots, span)); }

void ReadConstraint() { guidance.cross_at_elev_kept = ReadNamed(kFmsCrossAtElev); }
double LowerTarget() { return std::min(ReadAutopilotAltitudeLock(), guidance.cross_at_elev_kept); }
double HigherTarget() { return std::max(ReadAutopilotAltitudeLock(), guidance.cross_at_elev_kept); }

// A new speed that real time takes up some way into the frame's time is flown from there (SelectedSpeedsOverFrame).
void Climb(Span span) {
  RequestAtMode(AtMode::ThrRef);
  const bool initial_climb = autoflight.ap_engaged && ReadHeightOverGroundFeet() < guidance.accel_ht;
  const double added = initial_climb ? 5 : 0;
  const SelectedSpeeds speeds = SelectedSpeedsOverFrame();
  if (speeds.share_before > 0) {
    Command(AirspeedToPitchCommand(SelectedSpeedLimited(speeds.before, speeds.before + added),
                                   SelectedSpeedLimited(speeds.now + added), speeds.share_before, span));
  } else {
    CommandSpeed(SelectedSpeedLimited(ReadAutopilotAirspeedLock() + added), span);
  }
  if (autoflight.ap_engaged && ReadVerticalSpeedFpm() < 10) autoflight.pitch_cmd = std::max(autoflight.pitch_cmd, 0.0);
}

// Within the capture band of the target VNAV PTH takes the level-off, and the autothrottle the speed.
void LevelOffOnPath() {
  if (!SelectedAltitudeHasRested() || ReadHeightOverGroundFeet() <= 800) return;
  vertical.vs_tgt = LimitMagnitude(ReadVerticalSpeedFpm(), 1500);
  SetVertMode(VertMode::VnavPth);
  EngageSpeedMode();
}

void FollowSpeed(Span span) {
  SelectVnavSpdSpeed();
  if (VnavSpeedClimbs()) {
    Climb(span);
  } else if (IsWellAbove(HigherTarget())) {
    RequestAtMode(AtMode::Idle);
    CommandSpeed(ReadAutopilotAirspeedLock(), span);
  } else {
    LevelOffOnPath();
  }
}

// Feet to the first of the selected altitude and the constraint that the aircraft will meet; 0 when between them.
double DistanceToLevelOff() {
  const double altitude = ReadIndicatedAltitude();
  if (altitude >= HigherTarget() - 80) return std::min(HigherTarget() - altitude, 0.0);
  return std::max(LowerTarget() - altitude, 0.0);
}

struct SpeedRecovery {
  double below_maximum;   // flown when too fast
  double above_minimum;   // flown when too slow
  double ends_below_max;  // protection ends this far below the maximum speed
};

// True while envelope protection has the elevator.
bool ProtectSpeed(const SpeedRecovery& margins, Span span) {
  WatchSpeedEnvelope();
  if (!autoflight.env_prot) return false;
  const double airspeed = ReadIndicatedAirspeed();
  if (airspeed > envelope.v_max - margins.below_maximum) {
    CommandSpeed(envelope.v_max - margins.below_maximum, span);
  } else if (airspeed < envelope.v_min + 2) {
    CommandSpeed(envelope.v_min + margins.above_minimum, span);
  } else if (airspeed > envelope.v_min + 2 && airspeed < envelope.v_max - margins.ends_below_max) {
    SetEnvelopeProtection(false);
  }
  return true;
}

void HoldLevel(Span span) {
  vertical.path_descends = false;
  if (ProtectSpeed({2, 2, 2}, span)) return;
  const double altitude = ReadIndicatedAltitude();
  const double selected = ReadAutopilotAltitudeLock();
  const double constraint = guidance.cross_at_elev_kept;
  const bool at_constraint = std::abs(altitude - constraint) < 1800 && std::abs(altitude - selected) > 1800;
  Command(
      VerticalSpeedToPitchCommand(AltitudeToVerticalSpeedCommand(at_constraint ? constraint : selected, span), span));
  if (AtRealTimesMoment(kShowVnavRateTargetStep)) ShowVerticalSpeedTarget();  // as ALT's, in the flight's seconds
}

// The deviation from the path, its sum and its change over the run.
struct PathDeviation {
  double deviation;
  double integral;
  double rate;
};

// The deviation as the span's runs follow it: the one that takes its new copy, and each of the others.
struct DeviationOverRuns {
  PathDeviation copy_run;
  PathDeviation other_runs;
};

// The copy of the deviation stands still between copies, so at real time its whole change since the copy before comes
// in the one run after the copy, and the others see none. A long frame takes one copy too, for as long a time of
// flight: its change goes in one of the frame's runs, and not spread over them all, which would weigh it unlimited on
// every run where real time's single run has it limited.
DeviationOverRuns FollowDeviation(const PathGains& gains, Span span) {
  const double deviation = guidance.vnav_vert_dev_kept;
  // The sum is taken over the span's simulated length: at 16x a run covers sixteen times the time.
  vpath_dev_integ = LimitMagnitude(vpath_dev_integ + span.OverRuns(deviation), gains.integral_limit);
  const double change = deviation - std::exchange(vpath_dev_prev, deviation);
  if (span.runs <= 1) {
    const PathDeviation run = {deviation, vpath_dev_integ, span.PerRun(change)};
    return {.copy_run = run, .other_runs = run};
  }
  return {.copy_run = {deviation, vpath_dev_integ, change}, .other_runs = {deviation, vpath_dev_integ, 0}};
}

// Above the path, the correction fades as the speed nears its limit: the greatest speed, or the selected speed and
// the allowance over it. Beyond that it turns round, and the descent shallows until the speed is back.
double PathCorrection(const PathGains& gains, const PathDeviation& path, double selected_kt) {
  constexpr double kAllowanceOverSelectedKt = 7;
  const double limit = std::min(envelope.v_max, selected_kt + kAllowanceOverSelectedKt);
  const double speed_margin = limit - ReadIndicatedAirspeed();
  if (path.deviation > 0 && speed_margin < 13) {
    return (path.integral * 0.3 + path.deviation + path.rate * gains.rate_near_limit) * 0.18 * (speed_margin - 3);
  }
  return (path.integral * gains.integral + path.deviation + path.rate * gains.rate) * gains.overall;
}

// Around 10000 ft the descent shallows to shed excess speed, as far as the thrust levers cannot. Above it, the
// shallowing starts early enough for an aircraft on the path at idle to be slow by the limit altitude.
double SpeedLimitTerm(double selected_kt) {
  struct Layer {
    double above_ft;
    double fpm_per_knot;
  };
  constexpr Layer kLayers[] = {{10300, 10}, {10200, 20}, {9950, 30}, {9900, 20}, {9850, 10}, {9800, 5}};
  constexpr double kLimitBandTopFt = 10400;
  constexpr double kSheddingStartsFt = 14000;
  constexpr double kSheddingFpmPerKnot = 20;
  const double altitude = ReadIndicatedAltitude();
  const double excess_kt = ReadIndicatedAirspeed() - selected_kt;
  const double thrust = ReadThrustLever(Side::Left) * ReadThrustLever(Side::Right) / (kFullAxis * kFullAxis);
  if (altitude >= kLimitBandTopFt) {
    return altitude < kSheddingStartsFt ? std::max(excess_kt, 0.0) * kSheddingFpmPerKnot * (1 - thrust) : 0;
  }
  const auto layer = std::ranges::find_if(kLayers, [&](const Layer& l) { return altitude > l.above_ft; });
  if (layer == std::end(kLayers)) return 0;
  return excess_kt * layer->fpm_per_knot * (1 - thrust);
}

void DescendOnPath(Span span) {
  vertical.path_descends = true;
  if (ProtectSpeed({5, 0, 8}, span)) return;
  const PathGains& gains = autoflight.ap_engaged ? kAutopilotPath : kDirectorPath;
  vertical.vs_tgt = std::clamp(0.0, kSteepestDescentFpm, gains.highest_fpm);
  double flown_fpm = vertical.vs_tgt;
  if (guidance.vnav_fpa_kept != kNoGuidance) {
    const DeviationOverRuns path = FollowDeviation(gains, span);
    const auto target = [&](const PathDeviation& runs, double selected_kt) {
      const double rate = VerticalSpeedOnPath(-guidance.vnav_fpa_kept) - PathCorrection(gains, runs, selected_kt) +
                          SpeedLimitTerm(selected_kt);
      return std::clamp(rate, kSteepestDescentFpm, gains.highest_fpm);
    };
    // The target shown is the one that real time holds on all the runs but the copy's.
    vertical.vs_tgt = MeanOverSelectedSpeeds([&](double selected_kt) { return target(path.other_runs, selected_kt); });
    flown_fpm = MeanOverSelectedSpeeds([&](double selected_kt) {
      return VerticalSpeedTargetOverRuns(target(path.copy_run, selected_kt), target(path.other_runs, selected_kt),
                                         span);
    });
  }
  if (ReadIndicatedAirspeed() >= envelope.v_max - 2) {
    CommandSpeed(envelope.v_max - 2, span);
  } else {
    Command(VerticalSpeedToPitchCommand(flown_fpm, span));
  }
  if (AtRealTimesMoment(kShowVnavRateTargetStep)) ShowVerticalSpeedTarget();  // as ALT's, in the flight's seconds
}

void FollowPath(Span span) {
  // The level-off altitude changes at the top of descent: read once a real second, it would hold the aircraft level
  // for up to 16 seconds of flight at 16x.
  if (IsDue(kReadConstraint)) ReadConstraint();
  CountSelectedAltitudeRest();
  // When time runs faster the speed is taken up on every frame that stands for its moment, whether the path is flown in
  // it or not (UpdateAutopilotModes), and before the path that flies before the laws (FlyVnavPathBeforeLaws).
  if (!TimeRunsFaster()) SelectVnavPthSpeed();
  if (!SelectedAltitudeHasRested()) return;
  const double to_go = DistanceToLevelOff();
  const bool moved_away = to_go > closest_level_off_ft + kTargetMovedAwayFt;
  closest_level_off_ft = std::min(closest_level_off_ft, to_go);
  if (std::abs(to_go) < vertical.alt_capture_band) return HoldLevel(span);
  if (to_go < -vertical.alt_capture_band) return DescendOnPath(span);
  if (!moved_away) return HoldLevel(span);
  if (autoflight.at_disc_int) return Command(VerticalSpeedToPitchCommand(0, span));
  SetVertMode(VertMode::VnavSpd);
}

}  // namespace

void CaptureVnav() {
  if (autoflight.vert_armed != VertMode::VnavSpd || ReadHeightOverGroundFeet() <= kVnavFromFt) return;
  SetVertMode(VertMode::VnavSpd);
  SetVertArmed(VertMode::None);
  autoflight.v2_spd = 0;
}

void WatchVnavLevelOff() {
  if (autoflight.vert_mode != VertMode::VnavSpd || DescentHasBegun()) return;
  ReadConstraint();
  if (!VnavSpeedClimbs() && !IsWellAbove(HigherTarget())) LevelOffOnPath();
}

bool DescentHasBegun() { return guidance.vnav_fpa_kept != kNoGuidance && guidance.vnav_fpa_kept != 0; }

bool VnavSpeedClimbs() { return autoflight.vert_mode == VertMode::VnavSpd && IsWellBelow(LowerTarget()); }

void FollowVnav(Span span) {
  if (autoflight.vert_mode == VertMode::VnavSpd) {
    closest_level_off_ft = kNoLevelOffFt;
    ReadConstraint();
    CountSelectedAltitudeRest();
    if (DescentHasBegun()) {
      SetVertMode(VertMode::VnavPth);
      if (!autoflight.ap_engaged) return;
    } else {
      FollowSpeed(span);
    }
  }
  if (autoflight.vert_mode == VertMode::VnavPth) RunPaced(kFollowVnavPath, FollowPath);
}

}  // namespace k40::fbw
