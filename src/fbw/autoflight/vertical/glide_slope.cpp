#include "fbw/autoflight/vertical/glide_slope.h"

#include <cmath>
#include <utility>

#include "fbw/autoflight/autothrottle_modes.h"
#include "fbw/autoflight/state.h"
#include "fbw/autoflight/vertical/climb_and_descent.h"
#include "fbw/autoflight/vertical/pitch_commands.h"
#include "fbw/readers.h"
#include "fbw/schedule.h"
#include "fbw/sounds/sound_effects.h"

namespace k40::fbw {
namespace {

using enum VertMode;

constexpr double kFlareArmsBelowFt = 1450;
constexpr double kShortFinalFt = 350;
constexpr double kFlareFt = 80;
constexpr double kGlidePathEndsFt = 50;

// The needle's change over a run. Over a long frame its change is its mean rate over the frame, which stands half the
// frame behind the run at real time that ends there, and is carried on to it (RateOverRuns): the mean rate of a needle
// that slows as it comes in to the path stood above real time's, the nose went down past real time's, and after the
// capture the aircraft settled 1.5 ft below real time's path at 4x on 6 frames and 2.5 ft at 16x.
double NeedleRate(double needle, Span span) {
  const double rate = span.PerRun(needle - std::exchange(vertical.gs_dev_prev, needle));
  return rate + vertical.gs_dev_rate.Lead(rate, span);
}

// It neither climbs to the path nor dives for it.
double NeedleCommand(double needle, Span span) {
  const double command = needle * -0.008 - NeedleRate(needle, span) * 0.8;
  const double vs = ReadVerticalSpeedFpm();
  return (vs > -100 && command > 0) || (vs < -2000 && command < 0) ? 0 : command;
}

// Close to the transmitter the needle is too lively to follow: it only trims a rate of descent.
double ShortFinalCommand(double needle, Span span) {
  vertical.vs_tgt = VerticalSpeedOnPath(-3.3 - needle * 0.01) - NeedleRate(needle, span) * 1.5;
  return VerticalSpeedToPitchCommand(vertical.vs_tgt, span);
}

// The height that the flare begins at, from the height now. When frames are long the flare's first command is held
// over the whole of the next, and the height at its middle is taken: the flare then begins at the frame's edge nearest
// to its height, as at real time, and not up to a frame below it (at 16x 12 ft, a quarter of a second of the flare).
double HeightForTheFlare(double height) {
  if (!FramesAreLong()) return height;
  const double half_frame_s = schedule.step_length / kTicksPerSecond / 2;
  return height + ReadVerticalSpeedFpm() / 60 * half_frame_s;
}

void Activate(VertMode mode) {
  SetVertMode(mode);
  SetVertArmed(None);
}

void DisarmFlare() {
  if (autoflight.vert_armed == Flare) SetVertArmed(None);
}

void ArmFlare(double height) {
  if (height < kFlareArmsBelowFt && autoflight.vert_armed != Flare) {
    SetVertArmed(Flare);
    PlayEffect(SoundEffect::PfLand3);
  }
}

// The needle's rate on the mode's first step is taken from its reading at the capture. The reading kept before then
// is another approach's, or none after a reset: the first step took the whole needle for its change, and its command
// was zeroed by the guard against climbing to the path or held at the law's limit, for a sixth of a second at real
// time and for the whole of a long frame.
void CaptureAt(VertMode mode, double needle) {
  vertical.gs_dev_prev = needle;
  vertical.gs_dev_rate = {};
  Activate(mode);
}

}  // namespace

void CaptureGlideSlopeOrPath() {
  if (autoflight.vert_armed == GlideSlope && ian.fmc_ian_appr) SetVertArmed(GlidePath);
  if (autoflight.vert_armed == GlideSlope && autoflight.lat_mode == LatMode::Loc) {
    const double needle = ReadNav1GlideslopeNeedle();
    if (ReadNav1SignalStrength() > 250 && std::abs(needle) < 40) CaptureAt(GlideSlope, needle);
  } else if (autoflight.vert_armed == GlidePath && autoflight.lat_mode == LatMode::Fac) {
    if (ian.fmc_ian_appr && std::abs(ian.ian_gp_needle) < 50) CaptureAt(GlidePath, ian.ian_gp_needle);
  }
}

void FlyGlideSlope(Span span) {
  if (AutothrottleArmed()) ReturnToSpeedMode();
  if (ian.fmc_ian_appr) SetVertMode(GlidePath);
  const double height = ReadHeightOverGroundFeet();
  if (height > kShortFinalFt) {
    ArmFlare(height);
    autoflight.pitch_cmd = LimitMagnitude(NeedleCommand(ReadNav1GlideslopeNeedle(), span), 0.6);
  } else if (HeightForTheFlare(height) > kFlareFt) {
    autoflight.pitch_cmd = ShortFinalCommand(ReadNav1GlideslopeNeedle(), span);
  } else {
    Activate(Flare);
  }
  // Handed over to the glide path, this step still flew the glide slope's needle; the glide path's first step takes
  // its needle's change from here, not the gap between the two needles, which its unlimited command would fly.
  if (autoflight.vert_mode == GlidePath) {
    vertical.gs_dev_prev = ian.ian_gp_needle;
    vertical.gs_dev_rate = {};
  }
}

// Between the steps on which the glide slope is flown, the flare still arms and begins at its heights; the law's
// command stands meanwhile.
void WatchFlareHeights() {
  const double height = ReadHeightOverGroundFeet();
  if (HeightForTheFlare(height) <= kFlareFt) return Activate(Flare);
  if (height > kShortFinalFt) ArmFlare(height);
}

void DirectGlideSlope(Span span) {
  SetEnvelopeProtection(false);
  const double height = ReadHeightOverGroundFeet();
  if (height > kShortFinalFt) {
    DisarmFlare();
    autoflight.pitch_cmd = NeedleCommand(ReadNav1GlideslopeNeedle(), span);
  } else if (height > 5) {
    autoflight.pitch_cmd = ShortFinalCommand(ReadNav1GlideslopeNeedle(), span);
  } else {
    Activate(None);
  }
}

void FlyGlidePath(Span span) {
  if (!ian.fmc_ian_appr) return;
  if (AutothrottleArmed()) ReturnToSpeedMode();
  const double height = ReadHeightOverGroundFeet();
  if (height > kGlidePathEndsFt) {
    DisarmFlare();
    autoflight.pitch_cmd = NeedleCommand(ian.ian_gp_needle, span);
    if (height < kFlareFt && !std::exchange(autoflight.no_autoland_called, true)) PlayEffect(SoundEffect::PfNoAutoland);
  } else if (height > 10) {
    autoflight.pitch_cmd = 0;
    autoflight.no_autoland_called = false;
  } else {
    SetVertMode(None);
    SetEnvelopeProtection(false);
  }
}

void DirectGlidePath(Span span) {
  const double height = ReadHeightOverGroundFeet();
  if (height > kGlidePathEndsFt) {
    autoflight.pitch_cmd = NeedleCommand(ian.ian_gp_needle, span);
  } else if (height <= 10) {
    Activate(None);
    SetEnvelopeProtection(false);
  }
}

// The flare's rate of pitching up, lower above 3 degrees nose up. When frames are long the command is flown over the
// whole of the next frame, and the attitude at its middle is taken: the lower rate then begins at the frame's edge
// nearest to 3 degrees, as at real time, and not up to a frame above it, which at 4x on 6 frames floated the flare.
double FlareRaiseRate(double nose_up) {
  constexpr double kBelow = 0.5;
  constexpr double kAbove = 0.3;
  constexpr double kRuleDeg = 3;
  const double half_frame_s = FramesAreLong() ? schedule.step_length / kTicksPerSecond / 2 : 0;
  return nose_up + kBelow * half_frame_s <= kRuleDeg ? kBelow : kAbove;
}

void FlyFlare(Span span) {
  constexpr double kGentleSinkFpm = -90;
  const double height = ReadHeightOverGroundFeet();
  const double vs = ReadVerticalSpeedFpm();
  const double nose_up = -ReadPitchAttitude();
  if (ReadIndicatedAirspeed() <= 60) {
    SetAutopilotEngaged(false);
    ClearFlightModes();
  } else if (height > 5 && vs < kGentleSinkFpm) {
    autoflight.pitch_cmd = FlareRaiseRate(nose_up);
  } else if (height > 3 && vs > kGentleSinkFpm) {
    autoflight.pitch_cmd = VerticalSpeedToPitchCommand(-50, span);
  } else if (nose_up > 0) {
    autoflight.pitch_cmd = -0.4;
  }
}

}  // namespace k40::fbw
