#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"

namespace k40 {

struct SoundClip {
  std::string name;  // of its file
  int channels = 1;
  int sample_rate = 0;
  int bits_per_sample = 16;  // 8 (unsigned) or 16 (signed, little-endian)
  std::vector<std::uint8_t> samples;
};

// Volumes are hundredths of a decibel.
inline constexpr int kFullVolume = 0;
inline constexpr int kSilentVolume = -10000;

// One clip, ready to play over any others. Destroying it stops it.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void Play(bool loop) = 0;  // from the start
  virtual void Stop() = 0;
  virtual void SetVolume(int volume) = 0;  // also while it plays
  virtual bool IsPlaying() const = 0;
};

class Sound {
 public:
  // Null for a format that can't be played.
  virtual std::unique_ptr<Voice> MakeVoice(std::shared_ptr<const SoundClip> clip) = 0;

 protected:
  ~Sound() = default;
};

}  // namespace k40
