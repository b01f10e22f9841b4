/*
 * Stops sounds whose cause has gone or that must not be heard. One function follows the counts of
 * crew alerts, the other the moment at which slewing begins or the simulator's sound goes off.
 */
#include <utility>

#include "common/readings.h"
#include "controls/sounds/sound_manager.h"
#include "controls/systems/flight/flight.h"
#include "displays/instruments/state.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

bool prev_sim_sound_on = false;
[[maybe_unused]] const bool kept = start_values.Keep(prev_sim_sound_on);

}  // namespace

void StopSoundOfClearedAlert() {
  if (!module_state.sound_device_ready) return;
  // A warning's sound comes first: while it is marked as playing, the cautions are not looked at.
  if (sounds.warning_sound_playing) {
    if (crew_alerts.eicas_warning_count() > 0) return;
    StopAlertSound();
    sounds.warning_sound_playing = false;
  } else if (crew_alerts.eicas_caution_count() == 0 &&
             (sounds.caution_sound_played || FasterEngineN2() < kGeneratorN2)) {
    StopAlertSound();
    sounds.caution_sound_played = false;
  }
}

void SilenceWhileSlewingOrMuted() {
  // Both exchanges must run on every call, since each stores the state that the next call compares
  // with.
  const bool was_slewing = std::exchange(sounds.sound_muted, IsSlewActive());
  const bool was_audible = std::exchange(prev_sim_sound_on, module_state.sim_sound_on);
  const bool fell_silent = (sounds.sound_muted && !was_slewing) || (was_audible && !module_state.sim_sound_on);
  if (!fell_silent) return;
  StopAlertSound();
  for (const Ambience ambience : {Ambience::Loud, Ambience::Quiet, Ambience::BatteryOnly}) {
    if (IsAmbiencePlaying(ambience)) StopSound(ambience);
  }
}

}  // namespace k40::deck
