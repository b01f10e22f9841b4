#include "support/sound_channel.h"

#include <algorithm>

#include "support/files.h"

namespace k40 {
namespace {

constexpr std::size_t kHeaderBytes = 44;
constexpr std::uint64_t kLargestSoundFile =
    64 * kMegabyte;  // six minutes of CD sound; the longest clip is an announcement
constexpr std::uint32_t kHighestSampleRate = 200'000;
// One-shots that may still ring out under the newest. While the simulator is paused its clock stands, so every sound
// started then would ring until it runs again; past this many the oldest is cut short.
constexpr std::size_t kMostRingingOut = 8;

std::uint32_t LittleEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | static_cast<std::uint8_t>(*byte);
  return value;
}

bool HasPlainHeader(std::string_view file) {
  return file.size() >= kHeaderBytes && file.starts_with("RIFF") && file.substr(8, 8) == "WAVEfmt " &&
         file.substr(36, 4) == "data";
}

}  // namespace

std::string SoundPath(std::string_view sound) {
  return sound.starts_with('\\') ? RootPath(sound) : ProductPath("Sounds\\").append(sound);
}

std::shared_ptr<const SoundClip> LoadWaveBuffer(std::string_view path) {
  const std::string contents = ReadFile(path, kLargestSoundFile).value_or("");
  const std::string_view file = contents;
  if (!HasPlainHeader(file)) return nullptr;

  const std::uint32_t channels = LittleEndian(file.substr(22, 2));
  const std::uint32_t sample_rate = LittleEndian(file.substr(24, 4));
  const std::uint32_t bits = LittleEndian(file.substr(34, 2));
  if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16)) return nullptr;
  if (sample_rate == 0 || sample_rate > kHighestSampleRate) return nullptr;

  // A file that was cut short gives the whole samples that it has.
  std::string_view samples = file.substr(kHeaderBytes, LittleEndian(file.substr(40, 4)));
  samples.remove_suffix(samples.size() % (channels * bits / 8));
  if (samples.empty()) return nullptr;
  // As bytes of the samples' own type, so that they are copied in one piece rather than converted one by one.
  const auto* first = reinterpret_cast<const std::uint8_t*>(samples.data());

  return std::make_shared<const SoundClip>(SoundClip{.name = std::string(path.substr(path.find_last_of("\\/") + 1)),
                                                     .channels = static_cast<int>(channels),
                                                     .sample_rate = static_cast<int>(sample_rate),
                                                     .bits_per_sample = static_cast<int>(bits),
                                                     .samples = {first, first + samples.size()}});
}

void SoundChannel::Play(std::string_view sound, int volume, Playback playback) {
  if (voice_ && playback_ == Playback::Once) ringing_out_.push_back(std::move(voice_));
  std::erase_if(ringing_out_, [](const auto& voice) { return !voice->IsPlaying(); });
  if (ringing_out_.size() > kMostRingingOut) {
    ringing_out_.erase(ringing_out_.begin(), ringing_out_.end() - kMostRingingOut);
  }
  Stop();

  if (const auto clip = ClipOf(sound)) voice_ = host->sound->MakeVoice(clip);
  if (!voice_) return;
  playback_ = playback;
  SetVolume(volume);
  voice_->Play(playback == Playback::Loop);
}

void SoundChannel::ReadAhead(std::string_view sound) {
  if (clips_.contains(sound)) return;
  if (auto clip = LoadWaveBuffer(SoundPath(sound))) clips_.emplace(sound, std::move(clip));
}

void SoundChannel::Stop() { voice_.reset(); }

void SoundChannel::SetVolume(int volume) {
  if (voice_) voice_->SetVolume(std::clamp(volume, kSilentVolume, kFullVolume));
}

std::shared_ptr<const SoundClip> SoundChannel::ClipOf(std::string_view sound) {
  if (const auto known = clips_.find(sound); known != clips_.end()) return known->second;
  // A file that failed is kept as silence, so that a bad one is not read again at every key.
  return clips_.emplace(sound, LoadWaveBuffer(SoundPath(sound))).first->second;
}

}  // namespace k40
