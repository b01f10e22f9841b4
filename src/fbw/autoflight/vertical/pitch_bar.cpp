// The flight director's pitch bar. Under the autopilot it shows the autopilot's command.
#include <algorithm>
#include <cmath>

#include "fbw/autoflight/autothrottle_modes.h"
#include "fbw/autoflight/mcp/knobs.h"
#include "fbw/autoflight/state.h"
#include "fbw/autoflight/vertical/altitude_capture.h"
#include "fbw/autoflight/vertical/climb_and_descent.h"
#include "fbw/autoflight/vertical/glide_slope.h"
#include "fbw/autoflight/vertical/pitch_commands.h"
#include "fbw/autoflight/vertical/vertical_modes.h"
#include "fbw/autoflight/vertical/vnav.h"
#include "fbw/cycle.h"
#include "fbw/laws/speed_envelope.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

using enum VertMode;

constexpr double kRotationPitch = -8;
constexpr double kTogaBarFromFt = 20;

double height_before_ft = 0;  // over the ground, where the bars were last worked out
VertMode mode_before = None;  // the mode that the bar last showed
[[maybe_unused]] const bool kept = start_values.Keep(height_before_ft, mode_before);

// The runs of the frame before the height passed the bar's, on the way between the frame before's and this one's: at
// real time the bar starts for TO/GA's pitch in the run that passes 20 ft, and the run is counted whole. At 16x the
// frame that passed it moved the bar by the whole frame's 0.8 degrees, and the bar stood 0.15 degrees ahead of real
// time's until VNAV SPD took over.
double RunsBelow(double feet, double height, Span span) {
  if (!(height_before_ft < feet && height >= feet)) return 0;
  const double below = std::floor(span.runs * (feet - height_before_ft) / (height - height_before_ft));
  return std::clamp(below, 0.0, std::max(span.runs - 1, 0.0));
}

void ShowCommand(double gain) { director.fd_pitch_tgt = ReadPitchAttitude() - gain * autoflight.pitch_cmd; }

// The pilot is shown ten times the correction that the bar shows under the autopilot.
double PitchForRate(double feet_per_minute, double gain) {
  const double correction = (ReadVerticalSpeedFpm() - feet_per_minute) * gain;
  return ReadPitchAttitude() + (autoflight.ap_engaged ? correction / 10 : correction);
}

void StartVerticalMode() {
  if (IsSetForTakeoff()) {
    SetVertMode(Toga);
  } else if (ReadHeightOverGroundFeet() > 50) {
    SelectPresentVerticalSpeed();
    SetVertMode(VerticalSpeed);
  } else if (director.fd_pitch_tgt != 0) {
    director.fd_pitch_tgt = 0;
  } else {
    SetEnvelopeProtection(false);
  }
}

void ShowAltitude(Span span) {
  ReturnToSpeedMode();
  if (autoflight.ap_engaged) {
    director.fd_pitch_tgt = PitchForRate(vertical.vs_tgt, 0.0018);
    return;
  }
  const double pitch = PitchForRate(AltitudeToVerticalSpeedCommand(ReadAutopilotAltitudeLock(), span), 0.0018);
  // The bar closes a tenth of its way in each eighteenth of a simulated second.
  director.fd_pitch_tgt = std::lerp(director.fd_pitch_filtered, pitch, span.LagOverRuns(0.1, 1));
}

// True while the aircraft is in the capture band, where the bar stands still.
bool ApproachSelectedAltitude() {
  CountSelectedAltitudeRest();
  if (!IsInCaptureBand()) return false;
  CaptureSelectedAltitude(ReadVerticalSpeedFpm());
  return true;
}

void ShowVerticalSpeed() {
  if (!autoflight.at_disc_int) ReturnToSpeedMode();
  if (!autoflight.ap_engaged) {
    if (ApproachSelectedAltitude()) return;
    const double airspeed = ReadIndicatedAirspeed();
    SetEnvelopeProtection(airspeed < envelope.v_min - 5 || airspeed > envelope.v_max - 18);
  }
  director.fd_pitch_tgt = PitchForRate(ReadAutopilotVerticalHold(), 0.002);
}

void ShowFlightPathAngle() {
  if (!autoflight.at_disc_int) ReturnToSpeedMode();
  vertical.vs_tgt = VerticalSpeedOnPath(mcp.fpa_tgt);
  director.fd_pitch_tgt = PitchForRate(vertical.vs_tgt, 0.0018);
}

void ShowLevelChange(Span span) {
  if (ReadHeightOverGroundFeet() > thrust_limits.thr_red_ht && ReadFlapsHandlePosition() < 14000) {
    const ThrustLimit climb = ThrustLimitForClimb();
    if (thrust_limits.thrust_limit_mode != climb) SelectThrustLimit(climb);
  }
  if (autoflight.ap_engaged) return ShowCommand(1);
  // The bar closes half its way to the speed's pitch, and moves by no more than a tenth of itself, in each eighteenth
  // of a simulated second.
  const double kept = std::pow(0.5, span.runs);
  const double pitch =
      TogaPitchTarget(ReadAutopilotAirspeedLock(), span) * (1 - kept) + director.fd_pitch_filtered * kept;
  const double furthest = std::pow(1.1, span.runs) * director.fd_pitch_filtered;
  director.fd_pitch_tgt = std::abs(pitch) > std::abs(furthest) ? furthest : pitch;
  ContinueLevelChange();
}

void ShowVnav(Span span) {
  if (autoflight.ap_engaged) return ShowCommand(1);
  FollowVnav(span);
}

void ShowGlideSlope(Span span) {
  if (autoflight.ap_engaged) return ShowCommand(1);
  DirectGlideSlope(span);
  ShowCommand(2.5);
}

void ShowFlare(Span span) {
  if (!autoflight.ap_engaged) autoflight.pitch_cmd = VerticalSpeedToPitchCommand(-110, span);
  ShowCommand(1.7);
}

void ShowToga(Span span) {
  if (ApproachSelectedAltitude()) return;
  const double height = ReadHeightOverGroundFeet();
  if (height < kTogaBarFromFt) {
    director.fd_pitch_tgt = kRotationPitch;
    return;
  }
  director.fd_pitch_still_runs = RunsBelow(kTogaBarFromFt, height, span);
  // Once a simulated second, on every frame when time runs faster: the speed follows the weight as the aircraft climbs
  // away, at every rate.
  if (IsDue(kTakeoffSafetySpeed) && height < 400) {
    UpdateTakeoffSafetySpeed();
    if (autoflight.v2_spd != 0) flight_computers.trim_ref_spd = autoflight.v2_spd + 15;
  }
  director.fd_pitch_tgt = LimitMagnitude(TogaPitchTarget(TogaSpeed(), span), 25);
}

void ShowGlidePath(Span span) {
  if (autoflight.ap_engaged) return ShowCommand(0.5);
  DirectGlidePath(span);
  ShowCommand(2.5);
}

// VNAV SPD takes over from TO/GA at real time at the first look after the aircraft passes its height, and the bar
// goes on towards TO/GA's pitch up to that run. When time runs faster it is looked for on every frame, and the frame
// that passed the height would move the bar towards VNAV's pitch over all of its runs: at 16x the takeoff's bar turned
// 0.8 degrees a frame before real time's could, and stood 1.5 degrees above it.
void FollowTogaUpToVnav(VertMode mode, Span frame) {
  if (mode_before != Toga || mode != VnavSpd) return;
  director.fd_pitch_runs_before_mode = RunsBelow(kVnavFromFt, ReadHeightOverGroundFeet(), frame);
}

}  // namespace

// A mode that hands over to one further down is shown in the same step.
void UpdatePitchBar() {
  const VertMode& mode = autoflight.vert_mode;
  const Span frame = ThisFrame();  // the bar is shown on every frame
  director.fd_pitch_still_runs = 0;
  director.fd_pitch_runs_before_mode = 0;
  if (mode == None) StartVerticalMode();
  if (mode == Alt) ShowAltitude(frame);
  if (mode == VerticalSpeed) ShowVerticalSpeed();
  if (mode == Fpa) ShowFlightPathAngle();
  if (mode == FlchSpd) ShowLevelChange(frame);
  if (InVnav()) ShowVnav(frame);
  if (mode == GlideSlope) ShowGlideSlope(frame);
  if (mode == Flare) ShowFlare(frame);
  if (mode == Toga) ShowToga(frame);
  if (mode == GlidePath) ShowGlidePath(frame);
  FollowTogaUpToVnav(mode, frame);
  if (!ClockMoved()) return;
  height_before_ft = ReadHeightOverGroundFeet();
  mode_before = mode;
}

}  // namespace k40::fbw
