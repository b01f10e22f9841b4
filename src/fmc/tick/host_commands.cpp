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
// The longest frame that the laws fly as it comes, in simulated seconds: 16x at 18 frames a second, 8x at 9, 1x at 1.
constexpr double kLongestFlownFrameS = 1 + 1e-9;
// Real seconds within which a second long frame follows the one before when long frames are the host's pace: one
// alone is a stall, but a host that stalls every other frame flies no better than one that is slow on every frame.
constexpr double kLongFramesApartS = 4;

bool dh_preset_done = false;
std::optional<KeyEvent> last_dh_step;
double since_long_frame_s = kLongFramesApartS + 1;  // real seconds; beyond kLongFramesApartS, no long frame counts
[[maybe_unused]] const bool kept = start_values.Keep(dh_preset_done, last_dh_step, since_long_frame_s);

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

// A host on a busy machine at a fast rate of time gives frames of several simulated seconds, longer than the laws
// fly in one step. Time is then brought back a halving at a time, through the host's own rate key as at the top of
// descent, to the fastest rate at which a frame is a simulated second at most. The crew may raise it again; it comes
// back again while the frames stay that long.
void BringTimeBackOnLongFrames() {
  if (sim_clock.frame_seconds <= kLongestFlownFrameS) {
    since_long_frame_s += sim_clock.FrameRealSeconds();
    return;
  }
  const bool at_the_hosts_pace = since_long_frame_s <= kLongFramesApartS;
  since_long_frame_s = 0;
  if (!at_the_hosts_pace) return;
  SendKeyEvent(KeyEvent::TimeSlower);
  // The halved rate comes with the next frame: only long frames at that rate halve it again.
  since_long_frame_s = kLongFramesApartS + 1;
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
  BringTimeBackOnLongFrames();
  if (!dh_preset_done) PresetDecisionHeight();
}

}  // namespace k40::deck
