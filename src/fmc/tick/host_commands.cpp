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
// The rate of time as the crew set it, and as the module keeps it for a host too slow for that.
struct TimeKept {
  HostPace host_pace;
  double crew_rate = 0;      // the rate that the crew set last; 0 before the first frame
  double expected_rate = 0;  // the rate that the host should report: the one it ran at, or the one the keys ask
  double keys_from = 0;      // the rate from which keys were sent in the last frame that sent some; 0 when none
  bool held_back = false;    // time runs slower than the crew's rate, which it goes back to when the host keeps up
};
TimeKept time_kept;
[[maybe_unused]] const bool kept = start_values.Keep(dh_preset_done, last_dh_step, time_kept);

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
// now. The frame rate is the host's own now, from the frame that was too long.
void TellRateLimited(double from, double to) {
  const int frames = time_kept.host_pace.FramesASecond();
  const char* plural = frames == 1 ? "" : "s";
  const std::string why =
      Format("%d FRAME%s A SECOND\nTOO FEW FOR %gX\nSIM RATE SET TO %gX", frames, frames == 1 ? "" : "S", from, to);
  RemoveFmcMessage(kRateLimitedKey);
  RemoveFmcMessage(kRateRestoredKey);
  PostFmcMessage(kBothCdus, Message::RateLimited, why, MessageClass::Alert);
  ShowHostTip(Format("Veltrane Tip: %d frame%s a second are too few to fly at %gx: time runs at %gx.", frames, plural,
                     from, to),
              kRateTipSeconds);
}

// Tells the crew that the host keeps up again, and at what rate time runs now.
void TellRateRestored(double to) {
  const int frames = time_kept.host_pace.FramesASecond();
  const std::string what = Format("%d FRAMES A SECOND\nSIM KEEPS UP AGAIN\nSIM RATE BACK TO %gX", frames, to);
  RemoveFmcMessage(kRateLimitedKey);
  RemoveFmcMessage(kRateRestoredKey);
  PostFmcMessage(kBothCdus, Message::RateRestored, what, MessageClass::Alert);
  ShowHostTip(Format("Veltrane Tip: the simulator keeps up again at %d frames a second: time runs at %gx.", frames, to),
              kRateTipSeconds);
}

// Moves the host's rate from `from` to `to` by its own rate keys, one a doubling or halving; the host takes them with
// its next frame.
void SendRateKeys(double from, double to) {
  for (double rate = from; rate > to; rate /= 2) SendKeyEvent(KeyEvent::TimeSlower);
  for (double rate = from; rate < to; rate *= 2) SendKeyEvent(KeyEvent::TimeFaster);
  time_kept.keys_from = from;
  time_kept.expected_rate = to;
  time_kept.held_back = to < time_kept.crew_rate;
}

// A host on a busy machine at a fast rate of time may give frames of several simulated seconds, longer than the laws
// fly in one go. The first such frame brings time back, through the host's own rate keys as at the top of descent, to
// the fastest rate at which a frame as long is a simulated second at most, so that the next frame is flown at it. Time
// goes up again, towards the rate that the crew set, once the host's frames of the last few real seconds allow it, and
// the crew's key that would raise it sooner is held back (OnRateIncrease). A rate that the host reports and the module
// did not ask for is the crew's. A host that takes the keys a frame late reports the old rate once more, which is not
// taken for the crew's.
void KeepTimeFlyable() {
  TimeKept& kept = time_kept;
  const int ticks = sim_clock.frame.ticks;
  if (ticks <= 0) return;
  kept.host_pace.Add(ticks);
  const double rate = sim_clock.sim_rate();
  if (std::exchange(kept.keys_from, 0) == rate) return;
  if (rate != kept.expected_rate) {
    kept.crew_rate = rate;
    kept.held_back = false;
  }
  kept.expected_rate = rate;
  if (const double flyable = HostPace::FlyableRate(rate, ticks); flyable < rate) {
    SendRateKeys(rate, flyable);
    return TellRateLimited(rate, flyable);
  }
  if (!kept.held_back) return;
  const double back = kept.host_pace.FastestFlownRate(kept.crew_rate);
  if (back <= rate) return;
  SendRateKeys(rate, back);
  if (back < kept.crew_rate) return TellRateLimited(kept.crew_rate, back);
  TellRateRestored(back);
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
  KeepTimeFlyable();
  if (!dh_preset_done) PresetDecisionHeight();
}

// The crew's key that doubles the rate: passed on to the host while the host's recent frames allow the rate it asks
// for; held back while they do not, the crew told why. The rate it asks for is the crew's, to which time goes once the
// host keeps up.
void OnRateIncrease() {
  TimeKept& kept = time_kept;
  const double asked = std::min(ReadSimRate() * 2, kFastestRate);
  const double flown = kept.host_pace.FastestFlownRate(asked);
  if (flown >= asked) return PassOnRateIncrease();
  kept.crew_rate = std::max(kept.crew_rate, asked);
  kept.held_back = true;
  TellRateLimited(asked, flown);
}

}  // namespace k40::deck
