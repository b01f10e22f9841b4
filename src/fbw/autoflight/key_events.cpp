#include "fbw/autoflight/key_events.h"

#include <algorithm>
#include <utility>

#include "fbw/autoflight/autoflight.h"
#include "fbw/autoflight/mcp/knobs.h"
#include "fbw/autoflight/state.h"
#include "fbw/laws/control_laws.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "fbw/state/input_variables.h"
#include "interface/autoflight.h"
#include "interface/glareshield.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

struct KeyRequest {
  constexpr KeyRequest(KeyEvent key, const NamedVariable& variable, auto request)
      : event(key), name(variable), value(static_cast<int>(request)) {}

  KeyEvent event;
  NamedVariable name;
  int value;
};

constexpr KeyRequest kKeyRequests[] = {
    {KeyEvent::ApOffKey, kApDisconnect, 1},
    {KeyEvent::ApOnKey, kLeftApButton, 1},
    {KeyEvent::AltitudeHoldKey, kVerticalModeRequest, VertMode::Alt},
    {KeyEvent::VsKey, kVerticalModeRequest, VertMode::VerticalSpeed},
    {KeyEvent::FlchKey, kVerticalModeRequest, VertMode::FlchSpd},
    {KeyEvent::VnavKey, kVerticalModeRequest, VertMode::VnavSpd},
    {KeyEvent::ApproachKey, kVerticalModeRequest, VertMode::GlideSlope},
    {KeyEvent::GoAroundKey, kAtModeClicked, AtKey::Toga},
    {KeyEvent::AtDropKey, kAtModeClicked, AtKey::Disconnect},
    {KeyEvent::AtKey, kAtModeClicked, AtKey::Autothrottle},
    {KeyEvent::HeadingHoldKey, kLateralModeRequest, LatMode::HdgHold},
    {KeyEvent::HeadingSelectKey, kLateralModeRequest, LatMode::HdgSel},
    {KeyEvent::LnavKey, kLateralModeRequest, LatMode::Lnav},
    {KeyEvent::LocKey, kLateralModeRequest, LatMode::Loc},
    {KeyEvent::ClimbConKey, kClbConButton, 1},
    {KeyEvent::IasMachKey, kIasMachButton, 1},
    {KeyEvent::SpeedPushKey, kSpdIntvKnob, 1},
    {KeyEvent::HdgTrkKey, kHeadingTrkButton, 1},
    {KeyEvent::VsFpaKey, kMcpVsFpaButton, 1},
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
  WriteNamed(autoflight.ap_engaged || warning ? kApDisconnect : kLeftApButton, 1);
}

// The autopilot lets go as the key comes, and the surfaces take the pilot's inputs before the host's next frame: let go
// in the module's own frame, the host would fly one more frame on the autopilot's aileron, nine tenths of a second at
// 16x, and carry a turn on by some degrees.
void LetGo() {
  if (DisconnectOnRequest()) HandSurfacesBack();
}

void FollowFlightDirector() {
  const bool on = IsFlightDirectorOn();
  if (ReadNamed(kFlightDirectors.left) == (on ? 0 : 1)) {
    WriteNamed(kFlightDirectors.left, on);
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
  const int position = std::clamp(Truncate(ReadNamed(kBnkLimitKnob)), 0, kHighestBankLimitPosition);
  WriteNamed(kBnkLimitKnob, std::clamp(position + clicks, 0, kHighestBankLimitPosition));
}

void FlipAutothrottleArmSwitches() {
  WriteNamed(kAtArmedLeft, !autoflight.at_arm.left);
  WriteNamed(kAtArmedRight, !autoflight.at_arm.left);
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
      if (!mcp.altitude_event_is_own) WriteNamed(kAltIntvKnob, 1);
      break;
    default: break;
  }
  // The bar's own event leaves the bar down: the A/P keys would lift it.
  if (event == ApKey || event == ApOffKey || event == DisengageBarPulled) LetGo();
}

}  // namespace k40::fbw
