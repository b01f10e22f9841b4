#include "fbw/laws/control_laws.h"

#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/inputs/thrust_levers.h"
#include "fbw/laws/flaps.h"
#include "fbw/laws/lateral_laws.h"
#include "fbw/laws/pitch_law.h"
#include "fbw/laws/stabiliser.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "fbw/state/airframe_variables.h"
#include "fbw/state/input_variables.h"
#include "fbw/thrust/state.h"
#include "interface/overhead.h"

namespace k40::fbw {
namespace {

double PercentOfAxis(double position) { return 100 * position / kFullAxis; }

// In direct mode the references follow the aircraft, so that the laws resume without a jump.
void FollowAircraft() {
  flight_computers.trim_ref_spd = ReadIndicatedAirspeed();
  FollowStabiliser();
}

// The pilot's inputs go straight to the surfaces in direct mode: the laws send theirs afresh when they resume.
void ForgetSentPositions() {
  pitch_channel.elevator = {};
  roll_channel.aileron = {};
  yaw_channel.rudder = {};
}

}  // namespace

void ReadFlightComputerSwitch() { flight_computers.pfc_normal = ReadNamed(kPfcSwitch) == 0; }

void UpdateControlLaws() {
  if (!flight_computers.pfc_normal) {
    ForgetSentPositions();
    // At real time's moments in the flight: once a real second, at 16x the laws would take over on a speed and a trim
    // up to 16 s of the flight old.
    if (AtRealTimesMoment(kFollowAircraftStep)) FollowAircraft();
    return;
  }
  // The laws fly on every frame, over its time. A frame over none leaves them where they stood: the host's tick may
  // stand still a frame before the host says that it is paused, or after it says that it goes on.
  if (host_state.host_paused || !ClockMoved() || IsSlewActive()) return;
  const Span frame = ThisFrame();
  UpdatePitchLaw(frame);
  UpdateAutoTrim(frame);
  UpdateRollAndYawLaws(frame);
}

// As the laws: not in direct mode, nor in a frame over no time.
void SendAutopilotAileron() {
  if (!flight_computers.pfc_normal || host_state.host_paused || !ClockMoved() || IsSlewActive()) return;
  SendAutopilotRoll();
}

void HandSurfacesBack() {
  if (!flight_computers.pfc_normal || host_state.host_paused || IsSlewActive()) return;
  HandBackElevator();
  HandBackAileron();
}

void PublishCockpitControls() {
  WriteNamed(kYokeY, 100 - PercentOfAxis(AutopilotFliesPitch() ? pitch_channel.elev_out : pilot.pilot_elevator));
  WriteNamed(kYokeX, 100 - PercentOfAxis(AutopilotFliesRoll() ? autoflight.ap_roll_cmd : pilot.pilot_aileron));
  WriteNamed(kThrottle1, 50 - PercentOfAxis(ReadThrustLever(Side::Left)) / 2);
  WriteNamed(kThrottle2, 50 - PercentOfAxis(ReadThrustLever(Side::Right)) / 2);
  WriteNamed(kSimPaused, host_state.host_paused);
}

void ResetControlLawState() {
  flight_computers = {.pfc_normal = flight_computers.pfc_normal, .trim_ref_spd = kResetTrimSpeed};
  pitch_channel = {};
  roll_channel = {};
  yaw_channel = {};
  pilot.stick_pitch_command = 0;
  pilot.yaw_target = 0;
  WriteNamed(kPfcSwitch, 0);

  ResetAutoflightState();

  throttles.mean_lever = 0;
  throttles.at_cmd = 0;
  throttles.at_spd_tgt = 200;
  throttles.hold_release_armed = false;
  TakeThrustLeversFromHost();

  flaps.flap_load_relief = 0;
  PublishFlapLever();
}

}  // namespace k40::fbw
