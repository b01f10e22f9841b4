/*
 * Plays the modules' sounds through SDL_mixer. MakeVoice converts a clip once to the device's
 * format and gives it to a voice, which then takes any free mixer channel each time it plays. As
 * the channels are shared, a voice checks that its own chunk is still on the channel before it
 * stops it.
 */
#include "host/window/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "support/numbers.h"

namespace k40::sim {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kMostVoicesAtOnce = 64;

// Empty when SDL cannot convert it.
std::vector<Uint8> InDeviceFormat(const SoundClip& clip) {
  SDL_AudioCVT converter;
  if (SDL_BuildAudioCVT(&converter, clip.bits_per_sample == 8 ? AUDIO_U8 : AUDIO_S16LSB, clip.channels,
                        clip.sample_rate, AUDIO_S16SYS, kStereo, kSampleRate) < 0) {
    return {};
  }
  // Only whole frames are converted: with 4 bytes a frame, 4003 bytes become 4000. SDL converts in
  // place, so the copy must first grow by len_mult; len_cvt then tells how much of it is sound.
  const int frame_bytes = clip.channels * clip.bits_per_sample / 8;
  std::vector<Uint8> samples = clip.samples;
  converter.len = Count(samples) / frame_bytes * frame_bytes;
  samples.resize(samples.size() * converter.len_mult);
  converter.buf = samples.data();
  if (SDL_ConvertAudio(&converter) != 0) return {};
  return {samples.begin(), samples.begin() + converter.len_cvt};
}

// Where there is no device, the system's sound library prints a screenful of complaints.
class QuietStandardError {
 public:
  QuietStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  ~QuietStandardError() {
    dup2(kept_, STDERR_FILENO);
    close(kept_);
  }

 private:
  // Initialised before the constructor's body runs, so it keeps the stream as it was before the
  // redirection.
  const int kept_ = dup(STDERR_FILENO);
};

// The chunk points into samples_ without a copy. So samples_ is declared first, and the destructor
// frees the chunk before the samples go.
class MixerVoice final : public Voice {
 public:
  explicit MixerVoice(std::vector<Uint8> samples)
      : samples_(std::move(samples)), chunk_(Mix_QuickLoad_RAW(samples_.data(), samples_.size())) {}
  ~MixerVoice() override { Mix_FreeChunk(chunk_); }  // which also stops it

  void Play(bool loop) override {
    Stop();
    channel_ = Mix_PlayChannel(kAnyChannel, chunk_, loop ? kForEver : 0);
  }

  void Stop() override {
    if (IsPlaying()) Mix_HaltChannel(channel_);
  }

  // Hundredths of a decibel, 0 being full volume: -600 gives a factor of 0.5, or 64 of the mixer's
  // 128.
  void SetVolume(int volume) override {
    Mix_VolumeChunk(chunk_, Round(MIX_MAX_VOLUME * std::pow(10, volume / 2000.0)));
  }

  // Once the clip has ended, its channel may be playing another.
  bool IsPlaying() const override { return channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_; }

 private:
  static constexpr int kAnyChannel = -1;
  static constexpr int kForEver = -1;

  std::vector<Uint8> samples_;
  Mix_Chunk* const chunk_;
  int channel_ = -1;
};

}  // namespace

Speaker::Speaker() {
  const QuietStandardError quiet;
  open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
          Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0;
  if (open_) Mix_AllocateChannels(kMostVoicesAtOnce);
}

Speaker::~Speaker() {
  if (open_) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Null for a clip that cannot be converted. The voice has samples of its own and does not keep the
// clip.
std::unique_ptr<Voice> Speaker::MakeVoice(std::shared_ptr<const SoundClip> clip) {
  std::vector<Uint8> samples = InDeviceFormat(*clip);
  if (samples.empty()) return nullptr;
  return std::make_unique<MixerVoice>(std::move(samples));
}

}  // namespace k40::sim
