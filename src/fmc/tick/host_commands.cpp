#include "fmc/tick/host_commands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "common/config.h"
#include "common/messages.h"
#include "common/sim_requests.h"
#include "core/state.h"
#include "fmc/state.h"
#include "fmc/tick/sampling.h"
#include "platform/aircraft.h"
#include "platform/key_events.h"
#include "route/state.h"
#include "support/host_pace.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr double kPresetDecisionHeightFt = 200;
constexpr double kRateTipSeconds = 10;  // simulated, as the host keeps its tips
constexpr double kFastestRate = 16;

bool dh_preset_done = false;
std::optional<KeyEvent> last_dh_step;
HostPace host_pace;
double rate_asked = 0;  // the rate from which time was brought back in the last frame that did; 0 when none
[[maybe_unused]] const bool kept = start_values.Keep(dh_preset_done, last_dh_step, host_pace, rate_asked);

void Pause() {
  if (!module_state.sim_paused) SendKeyEvent(KeyEvent::FreezeTime);
}

// One step a tick; true once time runs normally.
bool ReturnToNormalRate() {
  if (sim_clock.sim_rate() == 1) return true;
  SendKeyEvent(sim_clock.sim_rate() < 1 ? KeyEvent::TimeFaster : KeyEvent::TimeSlower);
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

// Tells the crew why time came back or was kept, and at what rate: a message on both CDUs, which the EICAS shows as FMC
// MESSAGE, and the host's own tip. The newest replaces one that is still there, so that the message says the rate of
// now.
void TellRateLimited(double from, double to) {
  const int frames = host_pace.FramesASecond();
  const char* plural = frames == 1 ? "" : "s";
  const std::string why =
      Format("%d FRAME%s A SECOND\nTOO FEW FOR %gX\nSIM RATE SET TO %gX", frames, frames == 1 ? "" : "S", from, to);
  RemoveFmcMessage(kRateLimitedKey);
  PostFmcMessage(kBothCdus, Message::RateLimited, why, MessageClass::Alert);
  ShowHostTip(Format("Veltrane Tip: %d frame%s a second are too few to fly at %gx: time runs at %gx.", frames, plural,
                     from, to),
              kRateTipSeconds);
}

// A host on a busy machine at a fast rate of time gives frames of several simulated seconds, longer than the laws fly
// in one go. While such frames are the host's pace, time is brought back at once, through the host's own rate key as
// at the top of descent, to the fastest rate at which a frame is a simulated second at most, and the crew's key that
// would raise it again is held back while they stay so (OnRateIncrease). A host that takes the keys a frame late
// reports the same rate once more, for which none are sent again.
void BringTimeBackOnLongFrames() {
  host_pace.Add(sim_clock.frame.ticks);
  const double rate = sim_clock.sim_rate();
  if (std::exchange(rate_asked, 0) == rate) return;
  const double flown = host_pace.FastestFlownRate(rate);
  if (flown >= rate) return;
  for (double sent = rate; sent > flown; sent /= 2) SendKeyEvent(KeyEvent::TimeSlower);
  rate_asked = rate;
  TellRateLimited(rate, flown);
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

void OnRateIncrease() {
  const double asked = std::min(ReadSimRate() * 2, kFastestRate);
  const double flown = host_pace.FastestFlownRate(asked);
  if (flown >= asked) return PassOnRateIncrease();
  TellRateLimited(asked, flown);
}

}  // namespace k40::deck
