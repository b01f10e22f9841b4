#include "controls/actions/mcp.h"

#include <algorithm>

#include "common/config.h"
#include "common/flight_computers.h"
#include "controls/state.h"
#include "controls/systems/exchange/exchange.h"
#include "fmc/state.h"
#include "fmc/tick/sampling.h"
#include "interface/autoflight.h"
#include "interface/glareshield.h"
#include "interface/overhead.h"
#include "platform/aircraft.h"
#include "platform/key_events.h"
#include "platform/variables.h"
#include "route/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr NamedVariable kSpeedTransferButton = "ZX_MCP_XFR_Speed_Button";

constexpr double kLowestKnots = 100;
constexpr double kHighestKnots = 399;
constexpr int kLowestMachHundredths = 40;
constexpr int kHighestMachHundredths = 95;
constexpr double kSteepestDescentFpm = -8000;
constexpr double kSteepestClimbFpm = 6000;
constexpr double kAltitudeStepFt = 100;
constexpr double kHighestAltitudeFt = 50000;

// The frame slots to which a key jumps, so that what it changed is looked at soon.
constexpr int kSlotAfterKey = 15;
constexpr int kSlotAfterSpeedOrLnavKey = 10;
constexpr int kSlotAfterReferenceSwitch = 6;

int Steps(int way, Click click) { return way * (click == Click::Left ? 1 : click == Click::Right ? 10 : 0); }

void Request(LatMode mode) {
  WriteNamed(kLateralModeRequest, static_cast<int>(mode));
  frames.display_frame_slot = kSlotAfterKey;
}

void Request(VertMode mode) {
  WriteNamed(kVerticalModeRequest, static_cast<int>(mode));
  frames.display_frame_slot = kSlotAfterKey;
}

void EchoModeToHost(KeyEvent event) {
  if (config.LnavDefAp) SendKeyEvent(event);
}

void SwapHostSpeedAndMachHold() {
  if (host_ap.ap_mach_hold) {
    SendKeyEvent(KeyEvent::HostSpeedOn);
    SendKeyEvent(KeyEvent::HostMachOff);
  } else if (host_ap.ap_speed_hold) {
    SendKeyEvent(KeyEvent::HostSpeedOff);
    SendKeyEvent(KeyEvent::HostMachOn);
  }
}

}  // namespace

bool IsMcpSpeedInMach() { return ReadNamed(kMachStatus) != 0; }

bool McpFollowsHostAutopilot() { return config.RealismMode == 1; }

// Knobs

void OnMcpSpeedKnob(int way, Click click) {
  if (IsMcpSpeedInMach()) {
    const int hundredths = Round(100 * ReadToken(Token::DialledMach)) + Steps(way, click);
    return SendKeyEvent(KeyEvent::DialMach, std::clamp(hundredths, kLowestMachHundredths, kHighestMachHundredths));
  }
  const double knots = ReadToken(Token::DialledSpeed) + Steps(way, click);
  SendKeyEvent(KeyEvent::DialSpeed, Truncate(way < 0 ? std::max(knots, kLowestKnots) : std::min(knots, kHighestKnots)));
}

void OnMcpHeadingKnob(int way, Click click) {
  if (autoflight.ap_master && autoflight.ap_lat_mode == LatMode::Lnav) return;
  SendKeyEvent(KeyEvent::DialHeading, Truncate(Wrap360(ReadToken(Token::DialledHeading) + Steps(way, click))));
}

void OnMcpVsWheel(int way, Click /*click*/) {
  const double selected = ReadToken(Token::DialledClimbRate);
  if (way < 0 && selected > kSteepestDescentFpm) SendKeyEvent(KeyEvent::DialClimbRateDown);
  if (way > 0 && selected <= kSteepestClimbFpm) SendKeyEvent(KeyEvent::DialClimbRateUp);
  frames.display_frame_slot = kSlotAfterKey;
}

// From the host's altitude, not the frame's sample of it, so that two clicks between frames both count.
void OnMcpAltitudeKnob(int way, Click click) {
  const double altitude = ReadMcpAltitude() + kAltitudeStepFt * Steps(way, click);
  SendKeyEvent(KeyEvent::DialAltitude, Truncate(std::clamp(altitude, 0.0, kHighestAltitudeFt)));
}

// Engagement, thrust and references

void OnMcpApButton() {
  WriteNamed(kLeftApButton, 1);
  if (McpFollowsHostAutopilot()) SendKeyEvent(KeyEvent::ApKey);
  frames.display_frame_slot = kSlotAfterKey;
}

void OnMcpFdSwitch() {
  WriteNamed(kFlightDirectors.left, ReadNamed(kFlightDirectors.left) == 0);
  frames.display_frame_slot = kSlotAfterKey;
}

void OnMcpAtArmSwitch() {
  const bool with_host = McpFollowsHostAutopilot() && config.LnavDefAp;
  const bool was_armed = with_host ? ReadFlag(Token::HostAtArmed) : ReadNamed(kAtArmedLeft) != 0;
  WriteNamed(kAtArmedLeft, !was_armed);
  WriteNamed(kAtArmedRight, !was_armed);
  if (with_host) SendKeyEvent(KeyEvent::AtArmKey);
  frames.display_frame_slot = kSlotAfterKey;
}

void OnMcpAtButton() {
  WriteNamed(kAtModeClicked, 1);
  if (McpFollowsHostAutopilot()) SendKeyEvent(KeyEvent::AtKey);
  frames.display_frame_slot = kSlotAfterSpeedOrLnavKey;
}

// Not through at_mode_clicked: the autoflight server reads a 5 there as TO/GA.
void OnMcpClbConButton() { WriteNamed(kClbConButton, 1); }

void OnMcpIasMachButton() {
  WriteNamed(kIasMachButton, 1);
  if (McpFollowsHostAutopilot()) SwapHostSpeedAndMachHold();
  frames.display_frame_slot = kSlotAfterKey;
}

void OnMcpSpeedKnobPush() {
  WriteNamed(kSpeedTransferButton, Truncate(ReadNamed(kSpeedTransferButton)) == 0);
  frames.display_frame_slot = kSlotAfterSpeedOrLnavKey;
}

// The autoflight server owns the reference: it takes the press and publishes the same status.
void OnMcpHdgTrkSwitch() {
  autoflight.mcp_hdg_trk = !autoflight.mcp_hdg_trk;
  WriteNamed(kHeadingTrkStatus, autoflight.mcp_hdg_trk);
  WriteNamed(kHeadingTrkButton, 1);
  frames.display_frame_slot = kSlotAfterReferenceSwitch;
}

// Modes

void OnMcpLnavButton() {
  const bool still_waiting = ReadNamed(kLateralModeRequest) == static_cast<int>(LatMode::Lnav);
  Request(still_waiting ? LatMode::None : LatMode::Lnav);
  if (config.LnavDefAp) lnav.lnav_engaged = !lnav.lnav_engaged;
  frames.display_frame_slot = kSlotAfterSpeedOrLnavKey;
}

void OnMcpHdgSelButton() {
  Request(LatMode::HdgSel);
  EchoModeToHost(KeyEvent::HeadingHoldKey);
}

void OnMcpHdgHoldButton() {
  Request(LatMode::HdgHold);
  EchoModeToHost(KeyEvent::HeadingHoldKey);
}

void OnMcpLocButton() { Request(LatMode::Loc); }

void OnMcpVnavButton() { Request(VertMode::VnavSpd); }

void OnMcpFlchButton() { Request(VertMode::FlchSpd); }

void OnMcpVsButton() { WriteNamed(kVerticalModeRequest, static_cast<int>(VertMode::VerticalSpeed)); }

void OnMcpAltHoldButton() {
  Request(VertMode::Alt);
  EchoModeToHost(KeyEvent::AltitudeHoldKey);
}

void OnMcpAppButton() {
  Request(VertMode::GlideSlope);
  EchoModeToHost(KeyEvent::ApproachKey);
}

void OnAutopilotDisengageBar() {
  autoflight.ap_disengage_bar = Truncate(ReadNamed(kApDisengageBar)) != 0;
  const bool pulling = !autoflight.ap_disengage_bar;
  WriteNamed(kApDisengageBar, pulling);
  WriteNamed(pulling ? kApDisconnect : "ZX_AP_DISENGAGE_Switch_Right", 1);
  // The autoflight computer reads the request in its own frame, after the host has flown the next on the autopilot's
  // aileron: nine tenths of a second at 16x, a whole second on a host that draws one frame a second. The event lets it
  // go before, so that this module's next frame finds it out already: what the bar does besides is done here.
  if (pulling) {
    if (autoflight.ap_engaged.left || autoflight.ap_engaged.right) OnBarPulledWhileEngaged();
    SendKeyEvent(KeyEvent::DisengageBarPulled);
  }
  frames.display_frame_slot = kSlotAfterKey;
  if (!config.DiscPFCOnAPDisc) return;

  if (pulling) {
    flight_controls.pfc_switch = PfcSwitch::Disconnected;
    WriteNamed(kPfcSwitch, 1);
  } else {
    ReconnectFlightComputers();
  }
}

}  // namespace k40::deck
