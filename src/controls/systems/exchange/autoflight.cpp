#include "controls/state/autoflight.h"

#include <utility>

#include "common/config.h"
#include "common/flight_computer_variables.h"
#include "common/flight_computers.h"
#include "common/readings.h"
#include "controls/actions/switch_effects.h"
#include "controls/state.h"
#include "controls/state/glareshield_variables.h"
#include "controls/systems/exchange/exchange.h"
#include "fmc/guidance_state.h"
#include "interface/autoflight.h"
#include "interface/glareshield.h"
#include "interface/overhead.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

// The values of ap_master_disconnect.
enum class Disconnect { None = 0, ByBar = 1, ByKey = 2 };

constexpr PerSide<NamedVariable> kAutothrottleArm{kAtArmedLeft, kAtArmedRight};

bool ap_disconnect_armed = false;  // from a disconnect by the key until an autopilot engages again
[[maybe_unused]] const bool kept = start_values.Keep(ap_disconnect_armed);

template <typename Mode>
void CopyMode(const NamedVariable& variable, Mode& mode, RealCountdown& box_timer) {
  const int code = ReadNamedInt(variable);
  if (code > 0 && code != static_cast<int>(mode)) box_timer.Start(kModeBoxShown);
  mode = static_cast<Mode>(code);
}

void DeriveNavEngagement() {
  const bool lnav_selected = autoflight.ap_lat_mode == LatMode::Lnav || autoflight.ap_lat_mode_armed == LatMode::Lnav;
  lnav.lnav_engaged = lnav_selected || (lnav.lnav_engaged && config.LnavDefAp);
  vnav.vnav_engaged = autoflight.ap_vert_mode == VertMode::VnavSpd || autoflight.ap_vert_mode == VertMode::VnavPth;
}

void OnReengagement() {
  ap_disconnect_armed = false;
  WriteNamed(kMasterWarningLamp, 0);
  if (!config.DiscATOnAPDisc) return;
  WriteNamed(kPfcSafetySwitch, 1);
  flight_controls.pfc_switch = PfcSwitch::Normal;
  WriteNamed(kPfcSwitch, 0);
}

// A disconnect by the key lights the WARNING lamp; the bar, or engaging the left autopilot, puts it out.
void HoldDisconnectWarning(Disconnect disconnect) {
  bool& warning = autoflight.ap_disconnect_warning;
  if (disconnect == Disconnect::ByKey) {
    warning = ap_disconnect_armed = true;
    WriteNamed(kMasterWarningLamp, 1);
    WriteNamed(kApDisconnect, 0);
  } else if (disconnect > Disconnect::None && warning) {
    warning = false;
    WriteNamed(kApDisconnect, 0);
  }
  if (autoflight.ap_engaged.left) warning = false;
  if (!warning) WriteNamed(kMasterWarningLamp, 0);
}

}  // namespace

void OnBarPulledWhileEngaged() {
  autoflight.ap_disconnect_warning = false;
  if (!config.DiscATOnAPDisc) return;
  for (const Side side : kSides) WriteNamed(kAutothrottleArm[side], 0);
}

void CopyAutoflightModes() {
  ModeBoxTimers& boxes = autoflight.pfd_mode_box_timers;
  CopyMode(kApVertMode, autoflight.ap_vert_mode, boxes.vertical);
  CopyMode(kApLatMode, autoflight.ap_lat_mode, boxes.lateral);
  CopyMode(kAtMode, autoflight.at_mode, boxes.autothrottle);
  autoflight.ap_vert_mode_armed = static_cast<VertMode>(ReadNamedInt(kApVertModeArmed));
  autoflight.ap_lat_mode_armed = static_cast<LatMode>(ReadNamedInt(kApLatModeArmed));
  for (const Side side : kSides) autoflight.at_armed[side] = ReadNamedFlag(kAutothrottleArm[side]);
  autoflight.ap_envelope_prot = ReadNamedFlag(kApEnvelopeProt);
  autoflight.zx_spd_intv_active = ReadNamedFlag(kSpeedInterventionActive);
  DeriveNavEngagement();
}

void CopyHeadingTrackSelection() { autoflight.mcp_hdg_trk = ReadNamedFlag(kHeadingTrkStatus); }

void FollowAutopilotEngagement() {
  autoflight.ap_engaged = {ReadNamedFlag(kApEngaged.left), ReadNamedFlag(kApEngaged.right)};
  const bool engaged = autoflight.ap_engaged.left || autoflight.ap_engaged.right;
  const bool ap_was_engaged = std::exchange(autoflight.ap_master, engaged);
  if (engaged && !ap_was_engaged) autoflight.ap_engage_box_timer.Start(kModeBoxShown);

  const auto disconnect = static_cast<Disconnect>(ReadNamedInt(kApDisconnect));
  if (engaged && ap_disconnect_armed) {
    OnReengagement();
  } else if (engaged && disconnect == Disconnect::ByBar) {
    OnBarPulledWhileEngaged();
  }
  HoldDisconnectWarning(disconnect);
}

void FollowDisengageBar() {
  const bool was_pulled = std::exchange(autoflight.ap_disengage_bar, ReadNamedFlag(kApDisengageBar));
  const bool released = was_pulled && !autoflight.ap_disengage_bar;
  if (released && config.DiscPFCOnAPDisc) ReconnectFlightComputers();
}

void PressRequestedAutopilotKey() {
  if (std::exchange(autoflight.ap_button_request, false)) WriteNamed(kLeftApButton, 1);
}

void MatchHostFlightDirector() {
  MatchHost(autoflight.fd_switch.left || autoflight.fd_switch.right, Token::DirectorOn, KeyEvent::FlipDirector);
}

}  // namespace k40::deck
