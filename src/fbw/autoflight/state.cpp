/*
 * Holds the autoflight's shared state in step with the named variables that publish it. The
 * setters go through Publish, which changes the kept value and its variable together, so code that
 * assigns a field directly leaves the variable behind. ResetAutoflightState clears the modes and
 * the laws' memory, but carries over the autopilot's engagement, the autothrottle arming and the
 * bank limit.
 */
#include "fbw/autoflight/state.h"

#include "fbw/readers.h"
#include "fbw/state/input_variables.h"
#include "interface/autoflight.h"
#include "interface/glareshield.h"

namespace k40::fbw {
namespace {

// The value goes out as an int, which suits the flags and modes passed here; a fraction would be
// cut off.
template <typename T>
void Publish(const NamedVariable& name, T& kept, T value) {
  kept = value;
  WriteNamed(name, static_cast<int>(value));
}

}  // namespace

bool AutoflightActive() { return autoflight.ap_engaged || IsFlightDirectorOn(); }

bool IsSetForTakeoff() { return ReadIndicatedAirspeed() < 100 && ReadFlapsHandlePosition() < 10000; }

// The write back to 0 makes a press act once, so a second call in the same frame finds nothing.
bool TakeMcpPress(const NamedVariable& name) {
  if (ReadNamed(name) != 1) return false;
  WriteNamed(name, 0);
  return true;
}

void SetAutopilotEngaged(bool engaged) {
  Publish(kApEngaged.left, autoflight.ap_engaged, engaged);
  WriteNamed(kApEngaged.right, engaged);
}

void SetVertMode(VertMode mode) { Publish(kApVertMode, autoflight.vert_mode, mode); }
void SetVertArmed(VertMode mode) { Publish(kApVertModeArmed, autoflight.vert_armed, mode); }
void SetLatMode(LatMode mode) { Publish(kApLatMode, autoflight.lat_mode, mode); }
void SetLatArmed(LatMode mode) { Publish(kApLatModeArmed, autoflight.lat_armed, mode); }
void SetAtMode(AtMode mode) { Publish(kAtMode, autoflight.at_mode_int, mode); }
void SetAtDisconnected(bool disconnected) { Publish(kAtDisc, autoflight.at_disc_int, disconnected); }
void SetEnvelopeProtection(bool active) { Publish(kApEnvelopeProt, autoflight.env_prot, active); }
void SetMachSelect(bool mach) { Publish(kMachStatus, mcp.mach_select, mach); }
void SetTrackSelect(bool track) { Publish(kHeadingTrkStatus, mcp.hdg_trk_select, track); }
void SetSpeedIntervention(bool active) { Publish(kSpeedInterventionActive, mcp.spd_intv, active); }

void ClearFlightModes() {
  SetVertMode(VertMode::None);
  SetVertArmed(VertMode::None);
  SetLatMode(LatMode::None);
  SetLatArmed(LatMode::None);
}

void ResetAutoflightState() {
  ClearFlightModes();
  SetAtMode(AtMode::Off);
  // Hands the kept value back to itself, to publish it again on both sides.
  SetAutopilotEngaged(autoflight.ap_engaged);
  autoflight.pitch_cmd = 0;
  autoflight.ap_roll_cmd = 0;
  lateral = {};
  vertical = {};

  // The assignment publishes nothing, so the setters below write the cleared selections out.
  mcp = {.fpa_tgt = 3, .bank_limit = mcp.bank_limit};
  SetMachSelect(false);
  SetTrackSelect(false);
  SetSpeedIntervention(false);

  guidance.lnav_hdg_kept = 0;
  guidance.lnav_hdg_before = 0;
  guidance.lnav_hdg_taken_after_runs = 0;
  guidance.vnav_vert_dev_kept = 0;
  guidance.vnav_fpa_kept = kNoGuidance;
  guidance.vnav_spd_kept = 250;
  guidance.vnav_spd_selected_before = 0;
  guidance.vnav_spd_taken_after_runs = 0;
  guidance.vnav_spd_copied_anew = false;

  // A press left from before the reset would otherwise be acted on after it.
  for (const NamedVariable* name :
       {&kMcpVsFpaButton, &kHeadingTrkButton, &kApDisengageBar, &kApDisconnect, &kAltIntvKnob, &kSpdIntvKnob}) {
    WriteNamed(*name, 0);
  }
  WriteNamed(kAtArmedLeft, autoflight.at_arm.left);
  WriteNamed(kAtArmedRight, autoflight.at_arm.right);
}

}  // namespace k40::fbw
