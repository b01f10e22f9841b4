// The main module's sound channels, and the one way in which its players start a sound.
#pragma once

#include <string_view>

#include "support/sound_channel.h"

namespace k40::deck {

enum class SoundSlot {
  Alert,
  Terrain,
  Click,
  EnvBatOnly,
  EnvQuiet,
  EnvLoud,
  Gpws,
  AltitudeCallout,
  CrewCallout,
  V1Callout,
  CabinAnnouncement,
  Count,
};

SoundChannel& ChannelOf(SoundSlot slot);

// At the slot's configured volume. False, and nothing starts, while the host's sound is off or it slews.
bool StartSound(SoundSlot slot, std::string_view sound, Playback playback = Playback::Once);

}  // namespace k40::deck
