#include "fbw/autoflight/state.h"

#include "fbw/readers.h"

namespace k40::fbw {
namespace {

template <typename T>
void Publish(const char* name, T& kept, T value) {
  kept = value;
  WriteNamed(name, static_cast<int>(value));
}

}  // namespace

bool AutoflightActive() { return autoflight.ap_engaged || IsFlightDirectorOn(); }

bool IsSetForTakeoff() { return ReadIndicatedAirspeed() < 100 && ReadFlapsHandlePosition() < 10000; }

bool TakeMcpPress(const char* name) {
  if (ReadNamed(name) != 1) return false;
  WriteNamed(name, 0);
  return true;
}

void SetAutopilotEngaged(bool engaged) {
  Publish("ZX_ap_master_l", autoflight.ap_engaged, engaged);
  WriteNamed("ZX_ap_master_r", engaged);
}

void SetVertMode(VertMode mode) { Publish("ap_vert_mode", autoflight.vert_mode, mode); }
void SetVertArmed(VertMode mode) { Publish("ap_vert_mode_armed", autoflight.vert_armed, mode); }
void SetLatMode(LatMode mode) { Publish("ap_lat_mode", autoflight.lat_mode, mode); }
void SetLatArmed(LatMode mode) { Publish("ap_lat_mode_armed", autoflight.lat_armed, mode); }
void SetAtMode(AtMode mode) { Publish("at_mode", autoflight.at_mode_int, mode); }
void SetAtDisconnected(bool disconnected) { Publish("at_disc", autoflight.at_disc_int, disconnected); }
void SetEnvelopeProtection(bool active) { Publish("ap_envelope_prot", autoflight.env_prot, active); }
void SetMachSelect(bool mach) { Publish("zx_mach_status", mcp.mach_select, mach); }
void SetTrackSelect(bool track) { Publish("ZX_MCP_HDG_TRK_Status", mcp.hdg_trk_select, track); }
void SetSpeedIntervention(bool active) { Publish("zx_spd_intv_active", mcp.spd_intv, active); }

void ClearFlightModes() {
  SetVertMode(VertMode::None);
  SetVertArmed(VertMode::None);
  SetLatMode(LatMode::None);
  SetLatArmed(LatMode::None);
}

void ResetAutoflightState() {
  ClearFlightModes();
  SetAtMode(AtMode::Off);
  SetAutopilotEngaged(autoflight.ap_engaged);
  autoflight.pitch_cmd = 0;
  autoflight.ap_roll_cmd = 0;
  lateral = {};
  vertical = {};

  mcp = {.fpa_tgt = 3, .bank_limit = mcp.bank_limit};
  SetMachSelect(false);
  SetTrackSelect(false);
  SetSpeedIntervention(false);

  guidance.lnav_hdg_kept = 0;
  guidance.vnav_vert_dev_kept = 0;
  guidance.vnav_fpa_kept = kNoGuidance;
  guidance.vnav_spd_kept = 250;

  for (const char* name : {"ZX_MCP_VS_FPA_Button", "ZX_MCP_HDG_TRK_Button", "ZX_MCP_AP_DISENGAGE_Bar",
                           "ap_master_disconnect", "ALT_INTV_knob", "SPD_INTV_knob"}) {
    WriteNamed(name, 0);
  }
  WriteNamed("at_armed_left", autoflight.at_arm.left);
  WriteNamed("at_armed_right", autoflight.at_arm.right);
}

}  // namespace k40::fbw
