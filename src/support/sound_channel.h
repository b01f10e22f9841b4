#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound.h"

namespace k40 {

// A sound is named by its path below the product's Sounds folder or, with a leading backslash, below the root.
std::string SoundPath(std::string_view sound);

// Null unless the file is a WAV file with the plain 44-byte header and samples that can be played.
std::shared_ptr<const SoundClip> LoadWaveBuffer(std::string_view path);

enum class Playback { Once, Loop };

// The place of a family of sounds. It holds the sound that it started last, and reads each file only once, whether
// it could be played or not.
// Release it before the module stops: its voices belong to the host.
class SoundChannel {
 public:
  // Ends a loop that the channel holds; any other sound plays on to its end, unless many newer ones ring over it.
  // A bad file is silence.
  void Play(std::string_view sound, int volume, Playback playback = Playback::Once);
  // Reads the file before the sound is first played, so that the start costs no reading. The host hears of the sound
  // only when it is played. A file that cannot be read now is tried again then.
  void ReadAhead(std::string_view sound);
  void Stop();
  void SetVolume(int volume);
  bool HoldsSound() const { return voice_ != nullptr; }
  void Release() { *this = {}; }

 private:
  std::shared_ptr<const SoundClip> ClipOf(std::string_view sound);

  std::unique_ptr<Voice> voice_;
  Playback playback_ = Playback::Once;
  std::vector<std::unique_ptr<Voice>> ringing_out_;
  std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> clips_;
};

}  // namespace k40
