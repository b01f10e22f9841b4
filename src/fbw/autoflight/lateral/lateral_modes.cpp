#include "fbw/autoflight/lateral/lateral_modes.h"

#include <cmath>
#include <optional>

#include "fbw/autoflight/lateral/final_course.h"
#include "fbw/autoflight/lateral/steering.h"
#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/readers.h"

namespace k40::fbw {
namespace {

using enum LatMode;

constexpr double kHoldsBankBeyond = 5;

// Moves between the heading and the track modes as the HDG-TRK selector says. True if the mode changed.
bool FollowHeadingTrackSelector() {
  const LatMode mode = autoflight.lat_mode;
  if (mode == HdgHold || mode == TrkHold) SetLatMode(mcp.hdg_trk_select ? TrkHold : HdgHold);
  if (mode == HdgSel || mode == TrkSel) SetLatMode(mcp.hdg_trk_select ? TrkSel : HdgSel);
  return autoflight.lat_mode != mode;
}

// The direction to hold is the one at which the wings come level.
void RollLevelAndHold(double level_within, double present, double (*hold)(double, Span), Span span) {
  if (std::abs(ReadBankAngle()) > level_within) {
    BankToRollCommand(0, span);
    lateral.hdg_hold_tgt = present;
  } else {
    hold(lateral.hdg_hold_tgt, span);
  }
}

void FlyAttitude(Span span) {
  if (std::abs(ReadBankAngle()) <= kHoldsBankBeyond) return SetLatMode(HdgHold);
  BankToRollCommand(lateral.bank_cmd, span);
}

void FlyHeadingHold(Span span) {
  if (!FollowHeadingTrackSelector()) RollLevelAndHold(2, ReadPlaneHeading(), HeadingToRollCommand, span);
}

void FlyTrackHold(Span span) {
  if (!FollowHeadingTrackSelector()) RollLevelAndHold(2, ReadMagneticTrack(), TrackToRollCommand, span);
}

void FlyHeadingSelect(Span span) {
  if (!FollowHeadingTrackSelector()) HeadingToRollCommand(ReadAutopilotHeadingLock(), span);
}

void FlyTrackSelect(Span span) {
  if (!FollowHeadingTrackSelector()) TrackToRollCommand(ReadAutopilotHeadingLock(), span);
}

// Looked for at the cycle's first step, once a real second, which at a rate of time r is r seconds of flight: after a
// go-around LNAV would take the roll from TO/GA up to that late. When time runs faster it is looked for at real time's
// moments of the flight, in the frame whose work stands for one.
bool IsLnavCaptureDue() { return AtRealTimesMoment(kCaptureLnavStep); }

void CaptureLnav() {
  const double lowest_ft = autoflight.ap_engaged ? 200 : 50;
  if (ReadHeightOverGroundFeet() <= lowest_ft || guidance.lnav_hdg_kept == kNoGuidance) return;
  SetLatMode(Lnav);
  SetLatArmed(None);
}

// When time runs faster, the frame that captures LNAV at its end holds its aileron over time that reaches real time's
// capture some way in: the runs before it steer to the bank of the selected heading or track, which real time flies up
// to its capture. Flown as LNAV over the whole hold, at 2x on 3 frames the roll onto the route 120 s into the MCP's run
// went out a third of a second before real time's capture, at the aileron that real time's reaches two thirds of a
// second after it; the wings rolled onto the route up to 0.57 s before real time's, and 88 s later the cross-track
// stood 0.17 NM short of real time's (0.02 NM now). The runs are counted in the frame's eighteenths, none where the
// frame captures at its own moment.
std::optional<BankBefore> SelectedBankBeforeCapture(LatMode left) {
  if (!TimeRunsFaster() || (left != HdgSel && left != TrkSel)) return std::nullopt;
  const std::optional<double> capture = FirstMomentAt(kCaptureLnavStep);
  if (!capture || *capture <= schedule.moment) return std::nullopt;
  return BankBefore{lateral.bank_cmd, *capture - schedule.moment};
}

void FlyLnav(Span span, std::optional<BankBefore> selected_before) {
  if (guidance.lnav_hdg_kept == kNoGuidance) return SetLatMode(None);
  if (selected_before) {
    const double runs = selected_before->runs * span.runs / ThisFrame().runs;
    if (runs < span.runs) return void(TrackToRollCommand(guidance.lnav_hdg_kept, span, {selected_before->bank, runs}));
  }
  const double after = guidance.lnav_hdg_taken_after_runs * span.runs / ThisFrame().runs;
  if (after > 0 && after < span.runs && guidance.lnav_hdg_before != kNoGuidance) {
    return void(TrackToRollCommand(guidance.lnav_hdg_kept, span, {{guidance.lnav_hdg_before, after}}));
  }
  TrackToRollCommand(guidance.lnav_hdg_kept, span);
}

// The rudder steers; this only watches for the end.
void FlyRollout() {
  if (ReadHeightOverGroundFeet() < 15 && ReadIndicatedAirspeed() > 60) return;
  SetAutopilotEngaged(false);
  ClearFlightModes();
}

bool Flies(LatMode mode) { return autoflight.ap_engaged && autoflight.lat_mode == mode; }

// Looked for once a real second, which at a rate of time r is r seconds of flight: the course would be captured up
// to that late, and the approach flown from there. When time runs faster it is looked for on every frame.
bool IsApproachCourseCaptureDue() { return IsDue(kCaptureApproachCourse); }

void StartLateralMode() {
  if (IsSetForTakeoff()) {
    lateral.hdg_hold_tgt = ReadPlaneHeading();  // the runway's, for the autopilot to hold after the lift-off
    return SetLatMode(Toga);
  }
  if (ReadHeightOverGroundFeet() <= 50) return;
  if (std::abs(ReadBankAngle()) > kHoldsBankBeyond) {
    lateral.bank_cmd = ReadBankAngle();
    SetLatMode(Att);
  } else {
    lateral.hdg_hold_tgt = ReadPlaneHeading();
    SetLatMode(HdgHold);
  }
}

void DirectPilot(LatMode mode, Span span) {
  double& bar = director.fd_bank_cmd;
  switch (mode) {
    case HdgHold: bar = HeadingToFdBank(lateral.hdg_hold_tgt, span); break;
    case HdgSel: bar = HeadingToFdBank(ReadAutopilotHeadingLock(), span); break;
    case TrkHold: bar = TrackToFdBank(lateral.hdg_hold_tgt, span); break;
    case TrkSel: bar = TrackToFdBank(ReadAutopilotHeadingLock(), span); break;
    case Lnav:
      if (guidance.lnav_hdg_kept == kNoGuidance) return SetLatMode(None);
      bar = TrackToFdBank(guidance.lnav_hdg_kept, span);
      break;
    case Loc: DirectLocalizer(span); break;
    case Fac: DirectFinalApproachCourse(span); break;
    default: break;
  }
}

}  // namespace

// A mode that hands over to one further down is flown in the same step.
void UpdateLateralModes() {
  // The localizer and the final approach course are flown on every frame, over its time.
  const Span frame = ThisFrame();
  lateral.frame_lengths.Add(frame.runs);  // for the roll servo, which holds its aileron over the next
  if (Flies(Att)) RunPaced(kHoldRoll, FlyAttitude);
  if (Flies(HdgHold)) RunPaced(kHoldRoll, FlyHeadingHold);
  if (Flies(HdgSel)) RunPaced(kSteerRoll, FlyHeadingSelect);
  if (Flies(TrkHold)) RunPaced(kHoldRoll, FlyTrackHold);
  if (Flies(TrkSel)) RunPaced(kSteerRoll, FlyTrackSelect);
  std::optional<BankBefore> selected_before;
  if (autoflight.lat_armed == Lnav && IsLnavCaptureDue()) {
    const LatMode left = autoflight.lat_mode;
    CaptureLnav();
    if (autoflight.lat_mode == Lnav) selected_before = SelectedBankBeforeCapture(left);
  }
  if (Flies(Lnav)) RunPaced(kSteerRoll, [&selected_before](Span span) { FlyLnav(span, selected_before); });
  if (autoflight.lat_armed == Loc && IsApproachCourseCaptureDue()) CaptureLocalizer();
  if (Flies(Loc)) FlyLocalizer(frame);
  if (autoflight.lat_armed == Loc) SeeLocalizerNeedle();
  if (Flies(Rollout)) FlyRollout();
  if (Flies(Toga)) {
    RunPaced(kHoldRoll, [](Span span) { RollLevelAndHold(1, ReadPlaneHeading(), HeadingToRollCommand, span); });
  }
  if (autoflight.lat_armed == Fac && IsApproachCourseCaptureDue()) CaptureFinalApproachCourse();
  if (Flies(Fac)) FlyFinalApproachCourse(frame);
}

void UpdateBankBar() {
  if (autoflight.lat_mode == None) StartLateralMode();
  const LatMode mode = autoflight.lat_mode;
  FollowHeadingTrackSelector();
  if (mode == None && ReadHeightOverGroundFeet() < 200) {
    autoflight.lat_mode = Toga;  // wings level on the runway, without an annunciation
  } else if (mode == None || mode == Rollout || mode == Toga) {
    director.fd_bank_cmd = 0;
  } else if (mode == Att) {
    director.fd_bank_cmd = lateral.bank_cmd;
  } else if (autoflight.ap_engaged) {
    director.fd_bank_cmd = ReadBankAngle();
  } else {
    DirectPilot(mode, ThisFrame());
  }
}

}  // namespace k40::fbw
