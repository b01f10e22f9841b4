// The vertical modes as the autopilot flies them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "fbw/autoflight/autothrottle_modes.h"
#include "fbw/autoflight/state.h"
#include "fbw/autoflight/vertical/altitude_capture.h"
#include "fbw/autoflight/vertical/climb_and_descent.h"
#include "fbw/autoflight/vertical/glide_slope.h"
#include "fbw/autoflight/vertical/pitch_commands.h"
#include "fbw/autoflight/vertical/vertical_modes.h"
#include "fbw/autoflight/vertical/vnav.h"
#include "fbw/cycle.h"
#include "fbw/laws/speed_envelope.h"
#include "fbw/readers.h"
#include "fbw/schedule.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

using enum VertMode;

void FlyRate(double feet_per_minute, Span span) {
  autoflight.pitch_cmd = VerticalSpeedToPitchCommand(feet_per_minute, span);
}
void FlySpeed(double knots, Span span) { autoflight.pitch_cmd = AirspeedToPitchCommand(knots, span); }

void HoldSpeedOnThrust() {
  if (!autoflight.at_disc_int) ReturnToSpeedMode();
}

// The altitude is given up until the speed is back within its limits.
void RecoverSpeed(Span span) {
  const double airspeed = ReadIndicatedAirspeed();
  if (airspeed > envelope.v_max - 4) return FlySpeed(envelope.v_max - 4, span);
  if (airspeed < envelope.v_min + 2) return FlySpeed(envelope.v_min, span);
  if (airspeed > envelope.v_min + 2 && airspeed < envelope.v_max - 8) SetEnvelopeProtection(false);
}

void FlyAltitude(Span span) {
  HoldSpeedOnThrust();
  WatchSpeedEnvelope();
  if (autoflight.env_prot) {
    RecoverSpeed(span);
  } else {
    FlyRate(AltitudeToVerticalSpeedCommand(ReadAutopilotAltitudeLock(), span), span);
  }
  // The V/S window shows the rate that the hold flies: refreshed at real time's moments in the flight, once a second of
  // flight at every rate. Once a real second, at 16x it showed a rate up to 16 s of the flight old.
  if (AtRealTimesMoment(kShowRateTargetStep)) ShowVerticalSpeedTarget();
}

// Beyond a speed limit the selected rate gives way, but a climb stays a climb and a descent a descent.
void FlyProtectedRate(double selected, Span span) {
  constexpr double kLeastRate = 100;
  const double airspeed = ReadIndicatedAirspeed();
  double& rate = vertical.vs_tgt;
  if (airspeed < envelope.v_min - 8) {
    rate = selected - (envelope.v_min - airspeed) * 200;
    if (selected > kLeastRate) rate = std::max(rate, kLeastRate);
  } else if (airspeed > envelope.v_max + 5) {
    rate = selected + (airspeed + 18 - envelope.v_max) * 250;
    if (selected < -kLeastRate) rate = std::min(rate, -kLeastRate);
  } else {
    SetEnvelopeProtection(false);
    return FlyRate(selected, span);
  }
  ProtectIfSettled();
  FlyRate(rate, span);
}

void FlyVerticalSpeed(Span span) {
  CountSelectedAltitudeRest();
  if (mcp.fpa_select) {
    const double angle = Degrees(std::atan(DivideOr(vertical.vs_tgt, ReadGroundSpeedFpm(), 0)));
    mcp.fpa_tgt = std::floor(angle * 10 + 0.5) / 10;
    SetVertMode(Fpa);
  } else if (IsInCaptureBand()) {
    CaptureSelectedAltitude(ReadVerticalSpeedFpm());
  } else {
    HoldSpeedOnThrust();
    FlyProtectedRate(ReadAutopilotVerticalHold(), span);
  }
}

void FlyFlightPathAngle(Span span) {
  CountSelectedAltitudeRest();
  if (!mcp.fpa_select) {
    SetVertMode(VerticalSpeed);
  } else if (IsInCaptureBand()) {
    CaptureSelectedAltitude(ReadVerticalSpeedFpm());
  } else {
    HoldSpeedOnThrust();
    vertical.vs_tgt = VerticalSpeedOnPath(mcp.fpa_tgt);
    ShowVerticalSpeedTarget();
    FlyRate(ReadAutopilotVerticalHold(), span);
  }
}

void FlyLevelChange(Span span) {
  SetEnvelopeProtection(false);
  if (ContinueLevelChange()) FlySpeed(SelectedSpeedLimited(throttles.at_spd_tgt), span);
}

void FlyToga(Span span) {
  CountSelectedAltitudeRest();
  if (IsWellBelow(ReadAutopilotAltitudeLock())) return FlySpeed(TogaSpeed(), span);
  if (CaptureSelectedAltitude(LimitMagnitude(ReadVerticalSpeedFpm(), 1200))) SetAtMode(AtMode::Spd);
}

bool Flies(VertMode mode) { return autoflight.ap_engaged && autoflight.vert_mode == mode; }

// The tick up to which a mode last flew before the laws: one that did so in this frame is not flown again in its place
// among the modes.
struct FlownBeforeLaws {
  std::int64_t tick = kNeverFlown;

  void Note() { tick = schedule.ticks_flown; }
  bool InThisFrame() const { return tick == schedule.ticks_flown; }
};
FlownBeforeLaws vnav_speed_before_laws;
FlownBeforeLaws vnav_path_before_laws;
FlownBeforeLaws altitude_before_laws;
FlownBeforeLaws toga_before_laws;
FlownBeforeLaws glide_slope_before_laws;
FlownBeforeLaws glide_path_before_laws;
FlownBeforeLaws level_change_before_laws;
FlownBeforeLaws rate_before_laws;
// Whether VNAV PTH last flew before the laws from its level ahead of the top of descent, or on from it while it still
// held that level: at real time on a slow host the frame after it is flown before them too, whatever the path did.
bool vnav_level_before_laws = false;
[[maybe_unused]] const bool kept = start_values.Keep(
    vnav_speed_before_laws, vnav_path_before_laws, altitude_before_laws, toga_before_laws, glide_slope_before_laws,
    glide_path_before_laws, level_change_before_laws, rate_before_laws, vnav_level_before_laws);

// Whether a pitch mode may fly before the laws in this frame, which then fly its command in the frame that worked it
// out: when frames are long, the autoflight is on and time moved.
bool MayFlyBeforeLaws() { return FramesAreLong() && AutoflightActive() && ClockMoved(); }

// Flown on its steps alone, the needle law would hold its command for up to three frames when time runs faster: at
// 16x nearly three seconds of the short final, which then reaches the flare sinking faster than at real time. Between
// its steps the flare's height is watched for.
void FlyGlideSlopeToTheFlare() {
  if (!RunPaced(kFlyApproachPath, FlyGlideSlope) && IsDueBetweenSteps(kWatchFlareHeights)) WatchFlareHeights();
}

// Flown on its steps alone, the glide path's needle law would hold its command for up to three frames when time runs
// faster, nearly three seconds at 16x, as the glide slope's did. It has no flare to watch for: its heights (the
// call-out at 80 ft, the level pitch below 50 ft, the mode's end below 10 ft) are looked at whenever it flies, and at
// real time or slower a frame that passes none of its steps covers a ninth of a second at most, a foot or two of the
// descent.
void FlyGlidePathDown() { RunPaced(kFlyApproachPath, FlyGlidePath); }

// V/S, and FPA after it, which V/S hands over to in the same run.
void FlyRateModes(Span span) {
  if (Flies(VerticalSpeed)) FlyVerticalSpeed(span);
  if (Flies(Fpa)) FlyFlightPathAngle(span);
}

}  // namespace

void FlyVnavSpeedBeforeLaws() {
  if (!MayFlyBeforeLaws() || !autoflight.ap_engaged || !VnavSpeedClimbs()) return;
  RunPaced(kFlyVnavSpeed, FollowVnav);
  vnav_speed_before_laws.Note();
}

void FlyVnavPathBeforeLaws() {
  const bool after_level = std::exchange(vnav_level_before_laws, false);
  // On a slow host the copy that brings the path's angle comes in the frame that takes the path down, before the path:
  // that frame, and the one after it, still fly from the cruise's level.
  const bool from_cruise = after_level || (!vertical.path_descends && !DescentHasBegun());
  const bool before_laws = TimeRunsFaster() || from_cruise;
  if (!MayFlyBeforeLaws() || !before_laws || !Flies(VnavPth) || vnav_speed_before_laws.InThisFrame()) return;
  vnav_level_before_laws = from_cruise && !vertical.path_descends;
  SelectVnavPthSpeed();
  FollowVnav(ThisFrame());
  vnav_path_before_laws.Note();
}

void FlyAltitudeBeforeLaws() {
  if (!MayFlyBeforeLaws() || !Flies(Alt)) return;
  RunPaced(kFlyAltitude, FlyAltitude);
  altitude_before_laws.Note();
}

void FlyTogaBeforeLaws() {
  if (!MayFlyBeforeLaws() || !Flies(Toga)) return;
  RunPaced(kFlyToga, FlyToga);
  toga_before_laws.Note();
}

void FlyLevelChangeBeforeLaws() {
  if (!MayFlyBeforeLaws() || !Flies(FlchSpd)) return;
  RunPaced(kFlyLevelChange, FlyLevelChange);
  level_change_before_laws.Note();
}

void FlyRateBeforeLaws() {
  if (!MayFlyBeforeLaws() || !(Flies(VerticalSpeed) || Flies(Fpa))) return;
  RunPaced(kFlyRate, FlyRateModes);
  rate_before_laws.Note();
}

void FlyGlideSlopeBeforeLaws() {
  if (!MayFlyBeforeLaws() || !Flies(GlideSlope)) return;
  FlyGlideSlopeToTheFlare();
  glide_slope_before_laws.Note();
}

void FlyGlidePathBeforeLaws() {
  if (!MayFlyBeforeLaws() || !Flies(GlidePath)) return;
  FlyGlidePathDown();
  glide_path_before_laws.Note();
}

// A mode that hands over to one further down is flown in the same step.
void UpdateVerticalModes() {
  if (mcp.spd_intv && std::ranges::any_of(std::array{Alt, VerticalSpeed, Fpa, FlchSpd, GlideSlope}, Flies)) {
    SetSpeedIntervention(false);
  }
  // ALT and VNAV SPD are flown in their places among the modes, over the time since they last flew, unless they flew
  // before the laws in this frame; a VNAV PTH that VNAV SPD hands over to waits for the next step, as it does when both
  // share one call. VNAV PTH is flown here unless it flew before the laws, and a VNAV SPD that it handed over to there
  // waits for the next frame.
  bool flew_vnav_speed = false;
  RunAt(kFlyPitchModesSteps, [&flew_vnav_speed](Span span) {
    if (Flies(Alt) && !altitude_before_laws.InThisFrame()) RunPaced(kFlyAltitude, FlyAltitude);
    if ((Flies(VerticalSpeed) || Flies(Fpa)) && !rate_before_laws.InThisFrame()) RunPaced(kFlyRate, FlyRateModes);
    if (Flies(FlchSpd) && !level_change_before_laws.InThisFrame()) RunPaced(kFlyLevelChange, FlyLevelChange);
    if (Flies(VnavSpd) && !vnav_path_before_laws.InThisFrame()) {
      flew_vnav_speed = !vnav_speed_before_laws.InThisFrame() && RunPaced(kFlyVnavSpeed, FollowVnav);
    }
    if (Flies(VnavPth) && !flew_vnav_speed && !vnav_path_before_laws.InThisFrame()) FollowVnav(span);
  });
  // TO/GA is flown in its place too, after the modes that may hand over to it, unless it flew before the laws.
  if (Flies(Toga) && !toga_before_laws.InThisFrame()) RunPaced(kFlyToga, FlyToga);
  // The band is looked for at every other step, two frames apart when time runs faster, when a frame's climb or
  // descent at 16x is 30 ft at 2,000 ft a minute; between the steps it is watched for on every frame.
  if ((Flies(VerticalSpeed) || Flies(Fpa)) && IsDueBetweenSteps(kWatchCaptureBand) && IsInCaptureBand()) {
    CaptureSelectedAltitude(ReadVerticalSpeedFpm());
  }
  // VNAV SPD's level-off likewise: once within the band the climb is no longer flown before the laws, and at the modes'
  // steps alone VNAV PTH took the level-off up to a frame late, at 16x 30 ft further into the band.
  if (Flies(VnavSpd) && IsDueBetweenSteps(kWatchCaptureBand)) WatchVnavLevelOff();
  // Looked for once a real second, armed VNAV would wait up to 16 s of the climb at 16x.
  if (IsDue(kCaptureVnav)) CaptureVnav();
  // G/S and G/P are flown here unless they flew before the laws in this frame. A FLARE that G/S handed over to is flown
  // below, after the laws, which fly its first command in the next frame; a G/P that it handed over to, in this step.
  if (Flies(GlideSlope) && !glide_slope_before_laws.InThisFrame()) FlyGlideSlopeToTheFlare();
  if (Flies(GlidePath) && !glide_path_before_laws.InThisFrame()) FlyGlidePathDown();
  if (IsDue(kCaptureGlideSlope)) CaptureGlideSlopeOrPath();
  // The flare answers the sink within seconds of the ground: at 16x a frame is nearly a second of it, and flown on
  // its steps alone the law would hold its last command over two frames, the last of them often into the runway.
  if (Flies(Flare)) RunPaced(kFlyFlare, FlyFlare);
}

}  // namespace k40::fbw
