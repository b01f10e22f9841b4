#include "fbw/autoflight/lateral/lateral_modes.h"

#include <cmath>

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
void RollLevelAndHold(double level_within, double present, double (*hold)(double)) {
  if (std::abs(ReadBankAngle()) > level_within) {
    BankToRollCommand(0);
    lateral.hdg_hold_tgt = present;
  } else {
    hold(lateral.hdg_hold_tgt);
  }
}

void FlyAttitude() {
  if (std::abs(ReadBankAngle()) <= kHoldsBankBeyond) return SetLatMode(HdgHold);
  BankToRollCommand(lateral.bank_cmd);
}

void FlyHeadingHold() {
  if (!FollowHeadingTrackSelector()) RollLevelAndHold(2, ReadPlaneHeading(), HeadingToRollCommand);
}

void FlyTrackHold() {
  if (!FollowHeadingTrackSelector()) RollLevelAndHold(2, ReadMagneticTrack(), TrackToRollCommand);
}

void FlyHeadingSelect() {
  if (!FollowHeadingTrackSelector()) HeadingToRollCommand(ReadAutopilotHeadingLock());
}

void FlyTrackSelect() {
  if (!FollowHeadingTrackSelector()) TrackToRollCommand(ReadAutopilotHeadingLock());
}

void CaptureLnav() {
  const double lowest_ft = autoflight.ap_engaged ? 200 : 50;
  if (ReadHeightOverGroundFeet() <= lowest_ft || guidance.lnav_hdg_kept == kNoGuidance) return;
  SetLatMode(Lnav);
  SetLatArmed(None);
}

void FlyLnav() {
  if (guidance.lnav_hdg_kept == kNoGuidance) return SetLatMode(None);
  TrackToRollCommand(guidance.lnav_hdg_kept);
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
  if (IsSetForTakeoff()) return SetLatMode(Toga);
  if (ReadHeightOverGroundFeet() <= 50) return;
  if (std::abs(ReadBankAngle()) > kHoldsBankBeyond) {
    lateral.bank_cmd = ReadBankAngle();
    SetLatMode(Att);
  } else {
    lateral.hdg_hold_tgt = ReadPlaneHeading();
    SetLatMode(HdgHold);
  }
}

void DirectPilot(LatMode mode) {
  double& bar = director.fd_bank_cmd;
  switch (mode) {
    case HdgHold: bar = HeadingToFdBank(lateral.hdg_hold_tgt); break;
    case HdgSel: bar = HeadingToFdBank(ReadAutopilotHeadingLock()); break;
    case TrkHold: bar = TrackToFdBank(lateral.hdg_hold_tgt); break;
    case TrkSel: bar = TrackToFdBank(ReadAutopilotHeadingLock()); break;
    case Lnav:
      if (guidance.lnav_hdg_kept == kNoGuidance) return SetLatMode(None);
      bar = TrackToFdBank(guidance.lnav_hdg_kept);
      break;
    case Loc: DirectLocalizer(); break;
    case Fac: DirectFinalApproachCourse(); break;
    default: break;
  }
}

}  // namespace

// A mode that hands over to one further down is flown in the same step.
void UpdateLateralModes() {
  lateral.frame_lengths.Add(schedule.step_length);  // for the roll servo, which holds its aileron over the next
  if (Flies(Att)) RunAt(kHoldRollSteps, FlyAttitude);
  if (Flies(HdgHold)) RunAt(kHoldRollSteps, FlyHeadingHold);
  if (Flies(HdgSel)) RunAt(kSteerRollSteps, FlyHeadingSelect);
  if (Flies(TrkHold)) RunAt(kHoldRollSteps, FlyTrackHold);
  if (Flies(TrkSel)) RunAt(kSteerRollSteps, FlyTrackSelect);
  if (autoflight.lat_armed == Lnav && AtStep(kCaptureLnavStep)) CaptureLnav();
  if (Flies(Lnav)) RunAt(kSteerRollSteps, FlyLnav);
  if (autoflight.lat_armed == Loc && IsApproachCourseCaptureDue()) CaptureLocalizer();
  if (Flies(Loc)) FlyLocalizer();
  if (Flies(Rollout)) FlyRollout();
  if (Flies(Toga)) RunAt(kHoldRollSteps, [] { RollLevelAndHold(1, ReadPlaneHeading(), HeadingToRollCommand); });
  if (autoflight.lat_armed == Fac && IsApproachCourseCaptureDue()) CaptureFinalApproachCourse();
  if (Flies(Fac)) FlyFinalApproachCourse();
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
    DirectPilot(mode);
  }
}

}  // namespace k40::fbw
