/*
 * Plays the flight deck's sounds from requests that other code leaves in the shared sound state.
 * Each update first lets the voices decide for themselves what to say, then takes the pending
 * click, alert and ambience requests. Taking a request resets it to None in the same step, so it
 * is acted on once, and a newer request written before it is taken replaces it. Ambience loops
 * also carry a countdown, which is stopped together with the loop.
 */
#include "controls/sounds/sound_manager.h"

#include <utility>

#include "common/config.h"
#include "controls/sounds/announcements.h"
#include "controls/sounds/channels.h"
#include "controls/sounds/ground_proximity.h"
#include "controls/state/electrical.h"
#include "core/state.h"
#include "platform/aircraft.h"

namespace k40::deck {
namespace {

constexpr std::pair<ClickCode, const char*> kClicks[] = {
    {ClickCode::Sign, "ZXK40 Sign.wav"},
    {ClickCode::SwitchKnob, "ZXK40 Switch Knob.wav"},
    {ClickCode::LineSelectKey, "ZXK40 LSK.wav"},
    {ClickCode::CursorClick, "ZXK40 Cursor Click.wav"},
    {ClickCode::GuardOpen, "ZXK40 Switch Guard Open.wav"},
    {ClickCode::GuardClose, "ZXK40 Switch Guard close.wav"},
    {ClickCode::CoverOpen, "ZXK40 Switch Cover Open.wav"},
    {ClickCode::CoverClose, "ZXK40 Switch Cover close.wav"},
    {ClickCode::FuelRun, "ZXK40 Fuel Run.wav"},
    {ClickCode::PilotBrief, "ZXCAS\\ZXK40_PF_Pilot Brief.wav"},
    {ClickCode::WelcomeBrief, "ZXCAS\\ZXK40_PF_Welcome.wav"},
    {ClickCode::ParkBrakeRelease, "ZXK40 Park Brake Rls.wav"},
    {ClickCode::QuietStart, "ZXK40 Flightdeck Env Quiet Start.wav"},
    {ClickCode::CrewAlertChime, "ZXK40 Crew Alert Chime.wav"},
    {ClickCode::ParkBrakeSet, "ZXK40 Park Brake.wav"},
};

// Ties a loop to its slot and to its countdown in the shared sound state. The countdown is a
// reference, so stopping it through this table stops the one that the rest of the program sees.
struct AmbienceLoop {
  Ambience ambience;
  SoundSlot slot;
  const char* sound;
  RealCountdown& countdown;
};

constexpr AmbienceLoop kAmbienceLoops[] = {
    {Ambience::BatteryOnly, SoundSlot::EnvBatOnly, "ZXK40 Flightdeck Env Bat Only.wav", sounds.env_bat_only_timeout},
    {Ambience::Quiet, SoundSlot::EnvQuiet, "ZXK40 Flightdeck Env Quiet.wav", sounds.env_quiet_delay},
    {Ambience::Loud, SoundSlot::EnvLoud, "ZXK40 Flightdeck Env Loud.wav", sounds.env_loud_delay},
};

const AmbienceLoop* LoopOf(Ambience ambience) {
  for (const AmbienceLoop& loop : kAmbienceLoops) {
    if (loop.ambience == ambience) return &loop;
  }
  return nullptr;
}

const char* SoundOfClick(ClickCode click) {
  for (const auto& [code, sound] : kClicks) {
    if (code == click) return sound;
  }
  return nullptr;
}

void ClickSound() {
  const ClickCode request = std::exchange(sounds.click_sound_request, ClickCode::None);
  // Without AC power or battery a sign makes no sound. Its request has already been taken, so it
  // is dropped and does not sound later when power returns.
  if (request == ClickCode::Sign && !electrical.ac_pwr && !ReadFlag(Token::BatteryOn)) return;
  if (request == ClickCode::PilotBrief) sounds.pilot_brief_played = true;
  if (request == ClickCode::WelcomeBrief) sounds.welcome_brief_played = true;
  // None has no row in the table, so a frame without a request gets null here and starts nothing.
  if (const char* sound = SoundOfClick(request)) StartSound(SoundSlot::Click, sound);
}

void StartWarning(std::string_view sound, Playback playback) {
  // The flag is raised and its old value tested in one step: only the warning that finds it down
  // starts a sound. A later one is used up in silence while the flag stays up. Cautions and the
  // fire bell do not pass through here.
  if (!std::exchange(sounds.warning_sound_playing, true)) StartSound(SoundSlot::Alert, sound, playback);
}

void PlayAlertAural() {
  switch (std::exchange(sounds.alert_sound_class, AlertSound::None)) {
    case AlertSound::Warning: StartWarning("ZXK40 EICAS A.wav", Playback::Loop); break;
    case AlertSound::AutopilotDisconnect: StartWarning("ZXK40 EICAS AP Disc.wav", Playback::Once); break;
    case AlertSound::Caution:
      sounds.caution_sound_played = true;
      StartSound(SoundSlot::Alert, "ZXK40 EICAS B.wav");
      break;
    case AlertSound::FireBell: StartSound(SoundSlot::Alert, "ZXK40 Fire Bell.wav"); break;
    case AlertSound::None: break;
  }
}

void PlayFlightDeckAmbience() {
  const AmbienceLoop* loop = LoopOf(std::exchange(sounds.ambience_request, Ambience::None));
  if (!loop) return;
  // Only the battery loop has its countdown started here, along with its sound.
  if (loop->ambience == Ambience::BatteryOnly) sounds.env_bat_only_timeout.Start(kBatteryAmbience);
  StartSound(loop->slot, loop->sound, Playback::Loop);
}

}  // namespace

// A request whose group is switched off stays pending. The terrain voice can't be switched off.
void UpdateSounds() {
  // Leaves before any request is taken, so that all of them are still pending when the device
  // becomes ready.
  if (!module_state.sound_device_ready) return;
  if (config.PlayCockpitSounds) {
    if (config.PlayGpwsSounds) PlayGpwsAlerts();
    if (config.PlayGpwsSounds) PlayAltitudeCallouts();
    PlayCrewCallouts();
    // Asked after the crew's call-outs, so that one chosen in this very frame already holds the
    // cabin back. The second countdown lets the last cabin announcement finish.
    if (!callouts.crew_callout_holdoff.Running() && !callouts.cabin_announcement_holdoff.Running()) {
      PlayCabinAnnouncements();
    }
    if (config.PlayEventSounds) ClickSound();
    if (config.PlayWarningSounds) PlayAlertAural();
    PlayFlightDeckAmbience();
  }
  PlayTerrainVoice();
}

// AC power starts these on a countdown, each on a frame of its own. The loops hold their files from then on in any
// case, so reading them now costs no memory that a powered flight deck would not spend.
void ReadPowerUpSoundsAhead() {
  if (!module_state.sound_device_ready || !config.PlayCockpitSounds) return;
  // Read into the same channel that will play it, which is where the later start looks for it.
  ChannelOf(SoundSlot::Click).ReadAhead(SoundOfClick(ClickCode::QuietStart));
  for (const Ambience ambience : {Ambience::Quiet, Ambience::Loud}) {
    // Both ambiences have a row in the table, so the pointer needs no null check; one added to
    // this list must have a row too.
    const AmbienceLoop* loop = LoopOf(ambience);
    ChannelOf(loop->slot).ReadAhead(loop->sound);
  }
}

// Silences the channel but leaves warning_sound_playing as it is; while that is up, StartWarning
// starts nothing new.
void StopAlertSound() { ChannelOf(SoundSlot::Alert).Stop(); }

void StopAlertSoundWhenRequested() {
  if (std::exchange(sounds.alert_sound_stop_request, false)) StopAlertSound();
}

void StopSound(Ambience ambience) {
  const AmbienceLoop* loop = LoopOf(ambience);
  // An ambience without a loop, such as None, is ignored. Until the device is ready the countdown
  // is left running as well.
  if (!loop || !module_state.sound_device_ready) return;
  ChannelOf(loop->slot).Stop();
  loop->countdown.Stop();
}

bool IsAmbiencePlaying(Ambience ambience) {
  const AmbienceLoop* loop = LoopOf(ambience);
  // False for an ambience that has no loop, without touching a channel.
  return loop && ChannelOf(loop->slot).HoldsSound();
}

}  // namespace k40::deck
