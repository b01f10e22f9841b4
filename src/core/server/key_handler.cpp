/*
 * Turns the simulator's key events into changes of the cockpit's own controls: fuel controls,
 * autopilot, parking brake and engine autostart. OnSimKeyEvent first acts on the event and then
 * passes it, whatever it was, to AnswerHostAutopilot. That last step can send a key event itself,
 * and awaiting_own_answer carries over to the next call so that the reply does not set off
 * another.
 */
#include "core/server/key_handler.h"

#include <initializer_list>
#include <utility>

#include "common/config.h"
#include "common/flight_data.h"
#include "common/sim_readers.h"
#include "controls/actions/mcp.h"
#include "controls/state.h"
#include "interface/overhead.h"
#include "platform/aircraft.h"
#include "platform/variables.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr double kParkingBrakeSetAbove = 32000;

bool awaiting_own_answer = false;
[[maybe_unused]] const bool kept = start_values.Keep(awaiting_own_answer);

void MoveFuelControlsToCutoff(std::initializer_list<Side> engines) {
  for (const Side engine : engines) {
    engine_controls[engine].thrott = FuelControl::Cutoff;
    // The crank event goes out only for an engine whose starter is engaged; otherwise the engine
    // just gets the cutoff.
    if (IsStarterEngaged(engine)) SendKeyEvent(engine == Side::Left ? KeyEvent::FlipCrank1 : KeyEvent::FlipCrank2);
  }
  sounds.click_sound_request = ClickCode::LineSelectKey;
}

void MoveFuelControlsToRun(std::initializer_list<Side> engines) {
  for (const Side engine : engines) {
    EngineControls& controls = engine_controls[engine];
    // A control already out of cutoff is left alone, so a repeated key brings neither a second run
    // request nor a click.
    if (controls.thrott != FuelControl::Cutoff) continue;
    controls.thrott = FuelControl::Run;
    controls.run_request = true;
    sounds.click_sound_request = ClickCode::HostFuelRun;  // a switch that the pilot moved keeps its own sound
  }
}

void OnAutopilotKey() {
  // One engaged side is enough to take this branch, so a single press does not also touch the PFC
  // switch.
  if (autoflight.ap_engaged.left || autoflight.ap_engaged.right) {
    OnAutopilotDisengageBar();
  } else if (config.DiscPFCOnAPDisc) {
    flight_controls.pfc_switch = PfcSwitch::Normal;
    WriteNamed(kPfcSwitch, 0);
  }
}

void OnParkingBrakeKey() {
  if (ReadToken(Token::ParkBrake) > kParkingBrakeSetAbove) sounds.click_sound_request = ClickCode::ParkBrakeSet;
}

// The answer comes back to this handler as its next event, which is therefore passed over.
void AnswerHostAutopilot(KeyEvent event) {
  // The exchange clears the flag as it reads it, so just one event is passed over here; the switch
  // in OnSimKeyEvent has still acted on it.
  if (std::exchange(awaiting_own_answer, false)) return;
  if (event != KeyEvent::HostApTrigger || config.RealismMode != 1 || !host_ap.ap_master_prev) return;
  SendKeyEvent(KeyEvent::HostApAnswer);
  awaiting_own_answer = true;
}

}  // namespace

void OnSimKeyEvent(KeyEvent event) {
  switch (event) {
    case KeyEvent::StartAllEngines: engine_start.engine_autostart_active = true; break;
    case KeyEvent::FuelShut1: MoveFuelControlsToCutoff({Side::Left}); break;
    case KeyEvent::FuelShut2: MoveFuelControlsToCutoff({Side::Right}); break;
    case KeyEvent::FuelShutBoth: MoveFuelControlsToCutoff({Side::Left, Side::Right}); break;
    case KeyEvent::FuelOpen1: MoveFuelControlsToRun({Side::Left}); break;
    case KeyEvent::FuelOpen2: MoveFuelControlsToRun({Side::Right}); break;
    case KeyEvent::FuelOpenBoth: MoveFuelControlsToRun({Side::Left, Side::Right}); break;
    case KeyEvent::ApKey: OnAutopilotKey(); break;
    case KeyEvent::FlipParkBrake: OnParkingBrakeKey(); break;
    default: break;
  }
  AnswerHostAutopilot(event);
}

}  // namespace k40::deck
