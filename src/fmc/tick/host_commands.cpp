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
// Frames in a row longer than that before time is brought back: one alone is a stall, not the host's pace.
constexpr int kLongFramesBeforeSlowing = 2;

bool dh_preset_done = false;
std::optional<KeyEvent> last_dh_step;
int long_frames = 0;
[[maybe_unused]] const bool kept = start_values.Keep(dh_preset_done, last_dh_step, long_frames);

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
  long_frames = sim_clock.frame_seconds > kLongestFlownFrameS ? long_frames + 1 : 0;
  if (long_frames < kLongFramesBeforeSlowing) return;
  SendKeyEvent(KeyEvent::TimeSlower);
  long_frames = 0;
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
