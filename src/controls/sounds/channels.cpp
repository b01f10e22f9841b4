/*
 * Keeps one channel for each sound slot and starts sounds on it at the volume of the slot's group.
 * Slots of one group share a setting, so a change to it affects them all the next time they start.
 */
#include "controls/sounds/channels.h"

#include <algorithm>
#include <array>

#include "common/config.h"
#include "controls/sounds/sound_manager.h"
#include "core/state.h"

namespace k40::deck {
namespace {

std::array<SoundChannel, static_cast<int>(SoundSlot::Count)> channels;

int& VolumeSetting(SoundSlot slot) {
  using enum SoundSlot;
  switch (slot) {
    case Alert: return config.VolumeWarnings;
    case Terrain:
    case Click: return config.VolumeEvents;
    case EnvBatOnly:
    case EnvQuiet:
    case EnvLoud: return config.VolumeSpoilers;
    case Gpws:
    case AltitudeCallout: return config.VolumeGpws;
    default: return config.VolumeCrewCallouts;
  }
}

}  // namespace

SoundChannel& ChannelOf(SoundSlot slot) { return channels.at(static_cast<int>(slot)); }

bool StartSound(SoundSlot slot, std::string_view sound, Playback playback) {
  constexpr int kVolumePerPercent = 30;
  int& percent = VolumeSetting(slot);
  // The setting is held by reference, so the clamp also corrects the configuration: 0 becomes 1.
  percent = std::clamp(percent, 1, 100);
  if (sounds.sound_muted || !module_state.sim_sound_on) return false;
  // Full volume is 0 and less is negative: 50 percent gives -1500, 1 percent -2970.
  ChannelOf(slot).Play(sound, (percent - 100) * kVolumePerPercent, playback);
  return true;
}

void ReleaseSounds() {
  for (SoundChannel& channel : channels) channel.Release();
}

}  // namespace k40::deck
