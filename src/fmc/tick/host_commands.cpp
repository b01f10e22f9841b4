#include "fmc/tick/host_commands.h"

#include <optional>

#include "common/config.h"
#include "core/state.h"
#include "fmc/state.h"
#include "platform/aircraft.h"
#include "platform/key_events.h"
#include "route/state.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr double kPresetDecisionHeightFt = 200;

bool dh_preset_done = false;
std::optional<KeyEvent> last_dh_step;
[[maybe_unused]] const bool kept = start_values.Keep(dh_preset_done, last_dh_step);

void Pause() {
  if (!module_state.sim_paused) SendKeyEvent(KeyEvent::FreezeTime);
}

// One step a tick; true once time runs normally.
bool ReturnToNormalRate() {
  if (sim_clock.sim_rate == 1) return true;
  SendKeyEvent(sim_clock.sim_rate < 1 ? KeyEvent::TimeFaster : KeyEvent::TimeSlower);
  return false;
}

void StopAtTopOfDescent() {
  if (!vnav.tod) return;
  if (config.PauseAtTod && !progress.tod_pause_done) {
    Pause();
    progress.tod_pause_done = true;
  }
  if (config.Set1xAtTod && !progress.tod_rate_done) progress.tod_rate_done = ReturnToNormalRate();
}

void StopNearDestination() {
  if (!HasActiveRoute() || progress.dest_pause_done || progress.dist_to_dest >= config.PauseAtDistFromDest) return;
  Pause();
  progress.dest_pause_done = ReturnToNormalRate();
}

void ReleaseSpeedHoldWithAutopilot() {
  const bool master_on = ReadToken(Token::HostApOn) != 0;
  if (host_ap.ap_master_prev && !master_on) SendKeyEvent(KeyEvent::HostSpeedOff);
  host_ap.ap_master_prev = master_on;
}

// The host only steps its decision height, and its steps may straddle the preset.
void PresetDecisionHeight() {
  const KeyEvent step =
      flight.decision_height < kPresetDecisionHeightFt ? KeyEvent::MinimumsUp : KeyEvent::MinimumsDown;
  const bool crossed = last_dh_step && *last_dh_step != step;
  dh_preset_done = crossed || flight.decision_height == kPresetDecisionHeightFt;
  if (dh_preset_done) return;
  SendKeyEvent(step);
  last_dh_step = step;
}

}  // namespace

void SendHostCommands() {
  if (config.RealismMode == 1) ReleaseSpeedHoldWithAutopilot();
  StopAtTopOfDescent();
  StopNearDestination();
  if (!dh_preset_done) PresetDecisionHeight();
}

}  // namespace k40::deck
