#include "fbw/autoflight/key_events.h"

#include <algorithm>
#include <utility>

#include "fbw/autoflight/mcp/knobs.h"
#include "fbw/autoflight/state.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

struct KeyRequest {
  constexpr KeyRequest(KeyEvent key, const char* variable, auto request)
      : event(key), name(variable), value(static_cast<int>(request)) {}

  KeyEvent event;
  const char* name;
  int value;
};

constexpr KeyRequest kKeyRequests[] = {
    {KeyEvent::ApOffKey, "ap_master_disconnect", 1},
    {KeyEvent::ApOnKey, "ZX_MCP_L_AP_Button", 1},
    {KeyEvent::AltitudeHoldKey, "ap_vert_mode_clicked", VertMode::Alt},
    {KeyEvent::VsKey, "ap_vert_mode_clicked", VertMode::VerticalSpeed},
    {KeyEvent::FlchKey, "ap_vert_mode_clicked", VertMode::FlchSpd},
    {KeyEvent::VnavKey, "ap_vert_mode_clicked", VertMode::VnavSpd},
    {KeyEvent::ApproachKey, "ap_vert_mode_clicked", VertMode::GlideSlope},
    {KeyEvent::GoAroundKey, "at_mode_clicked", AtKey::Toga},
    {KeyEvent::AtDropKey, "at_mode_clicked", AtKey::Disconnect},
    {KeyEvent::AtKey, "at_mode_clicked", AtKey::Autothrottle},
    {KeyEvent::HeadingHoldKey, "ap_lat_mode_clicked", LatMode::HdgHold},
    {KeyEvent::HeadingSelectKey, "ap_lat_mode_clicked", LatMode::HdgSel},
    {KeyEvent::LnavKey, "ap_lat_mode_clicked", LatMode::Lnav},
    {KeyEvent::LocKey, "ap_lat_mode_clicked", LatMode::Loc},
    {KeyEvent::ClimbConKey, "ZX_MCP_CLB_CON_Button", 1},
    {KeyEvent::IasMachKey, "ZX_MCP_IAS_MACH_Button", 1},
    {KeyEvent::SpeedPushKey, "SPD_INTV_knob", 1},
    {KeyEvent::HdgTrkKey, "ZX_MCP_HDG_TRK_Button", 1},
    {KeyEvent::VsFpaKey, "ZX_MCP_VS_FPA_Button", 1},
};

bool key_echo_guard = false;
[[maybe_unused]] const bool kept = start_values.Keep(key_echo_guard);

// Other events may arrive before the echo, so the guard waits for this one.
void HoldSwitchOn() {
  if (std::exchange(key_echo_guard, false)) return;
  key_echo_guard = true;
  SendKeyEvent(KeyEvent::HeldSwitch, 1);
}

// One key disconnects, then acknowledges, then engages.
void PressAutopilotKey() {
  const bool warning = !autoflight.ap_engaged && autoflight.ap_disconnect_state == ApDisconnectState::Disconnected;
  if (warning) autoflight.ap_disconnect_state = ApDisconnectState::Acknowledged;
  WriteNamed(autoflight.ap_engaged || warning ? "ap_master_disconnect" : "ZX_MCP_L_AP_Button", 1);
}

void FollowFlightDirector() {
  const bool on = IsFlightDirectorOn();
  if (ReadNamed("ZX_MCP_L_FD_Switch") == (on ? 0 : 1)) {
    WriteNamed("ZX_MCP_L_FD_Switch", on);
    PlayEffect(SoundEffect::SwitchToggle);
  }
  if (on && ReadHeightOverGroundFeet() < 200) {
    SetVertMode(VertMode::Toga);
    SetLatMode(LatMode::Toga);
  } else if (!autoflight.ap_engaged) {
    SetVertMode(VertMode::None);
    SetLatMode(LatMode::None);
  }
}

void TurnBankLimit(int clicks) {
  const int position = std::clamp(Truncate(ReadNamed("ZX_MCP_BNK_LIMIT_Knob")), 0, kHighestBankLimitPosition);
  WriteNamed("ZX_MCP_BNK_LIMIT_Knob", std::clamp(position + clicks, 0, kHighestBankLimitPosition));
}

void FlipAutothrottleArmSwitches() {
  WriteNamed("at_armed_left", !autoflight.at_arm.left);
  WriteNamed("at_armed_right", !autoflight.at_arm.left);
}

}  // namespace

void OnFlightControlKeyEvent(KeyEvent event) {
  using enum KeyEvent;
  for (const KeyRequest& request : kKeyRequests) {
    if (request.event == event) WriteNamed(request.name, request.value);
  }
  // The main module pulls the bar on the same key, before or after this handler: it goes up in the next frame.
  if (event == ApKey || event == ApOffKey || event == ApOnKey) mcp.lift_disengage_bar = true;

  switch (event) {
    case HeldSwitch:
    case HeldSwitchPoke: HoldSwitchOn(); break;
    case ApKey: PressAutopilotKey(); break;
    case FlipDirector: FollowFlightDirector(); break;
    case BankLimitMore: TurnBankLimit(1); break;
    case BankLimitLess: TurnBankLimit(-1); break;
    case AtArmKey: FlipAutothrottleArmSwitches(); break;
    case NoteAltitudeMode:
      if (!mcp.altitude_event_is_own) WriteNamed("ALT_INTV_knob", 1);
      break;
    default: break;
  }
}

}  // namespace k40::fbw
