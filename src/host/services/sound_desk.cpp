/*
 * Records which clips are played and tells which are sounding, with or without a loudspeaker.
 * MakeVoice wraps each playable clip in a RecordedVoice, which enters itself in the desk's list
 * and leaves it when destroyed, so the desk must outlive its voices. The desk's one lock guards
 * the record, the list and the voices' state.
 */
#include "host/services/sound_desk.h"

#include <algorithm>

namespace k40::sim {
namespace {

constexpr std::size_t kRecordLength = 10'000;

double Seconds(const SoundClip& clip) {
  // The size counts bytes: 88,200 of them in 16-bit stereo at 22,050 Hz last 88,200 / 2 / 2 /
  // 22,050 = 1 second. IsPlayable must have passed first, as it rules out the zero divisors.
  return static_cast<double>(clip.samples.size()) / clip.channels / (clip.bits_per_sample / 8.0) / clip.sample_rate;
}

bool IsPlayable(const SoundClip& clip) {
  return (clip.channels == 1 || clip.channels == 2) && (clip.bits_per_sample == 8 || clip.bits_per_sample == 16) &&
         clip.sample_rate > 0;
}

}  // namespace

class SoundDesk::RecordedVoice final : public Voice {
 public:
  RecordedVoice(SoundDesk& desk, const std::shared_ptr<const SoundClip>& clip)
      : desk_(desk),
        seconds_(Seconds(*clip)),
        state_{clip->name, false, kFullVolume},
        heard_(desk.speaker_ ? desk.speaker_->MakeVoice(clip) : nullptr) {
    const std::scoped_lock lock(desk_.lock_);
    desk_.voices_.push_back(this);
  }

  ~RecordedVoice() override {
    const std::scoped_lock lock(desk_.lock_);
    std::erase(desk_.voices_, this);
  }

  void Play(bool loop) override {
    const std::scoped_lock lock(desk_.lock_);
    std::vector<std::string>& played = desk_.played_;
    // Dropping the oldest 5,000 names at once spares moving the whole record on every later play.
    if (played.size() == kRecordLength) played.erase(played.begin(), played.begin() + kRecordLength / 2);
    played.push_back(state_.name);
    state_.loops = loop;
    ends_ = desk_.clock_() + seconds_;
    if (heard_) heard_->Play(loop);
  }

  void Stop() override {
    const std::scoped_lock lock(desk_.lock_);
    state_.loops = false;
    ends_ = 0;
    if (heard_) heard_->Stop();
  }

  void SetVolume(int volume) override {
    const std::scoped_lock lock(desk_.lock_);
    state_.volume = std::clamp(volume, kSilentVolume, kFullVolume);
    if (heard_) heard_->SetVolume(state_.volume);
  }

  bool IsPlaying() const override {
    const std::scoped_lock lock(desk_.lock_);
    // The loudspeaker's answer wins where there is one; otherwise a voice sounds while it loops or
    // until its computed end.
    return heard_ ? heard_->IsPlaying() : state_.loops || desk_.clock_() < ends_;
  }

  const Sounding& state() const { return state_; }

 private:
  SoundDesk& desk_;
  const double seconds_;
  Sounding state_;
  double ends_ = 0;
  const std::unique_ptr<Voice> heard_;
};

std::unique_ptr<Voice> SoundDesk::MakeVoice(std::shared_ptr<const SoundClip> clip) {
  if (!clip || !IsPlayable(*clip)) return nullptr;
  return std::make_unique<RecordedVoice>(*this, clip);
}

std::vector<std::string> SoundDesk::Played() {
  const std::scoped_lock lock(lock_);
  return played_;
}

void SoundDesk::ClearRecord() {
  const std::scoped_lock lock(lock_);
  played_.clear();
}

std::vector<SoundDesk::Sounding> SoundDesk::Playing() {
  const std::scoped_lock lock(lock_);
  std::vector<Sounding> playing;
  for (const RecordedVoice* voice : voices_) {
    // IsPlaying takes the same lock again, which is why it is recursive. Holding it here also
    // covers state(), which takes none.
    if (voice->IsPlaying()) playing.push_back(voice->state());
  }
  return playing;
}

}  // namespace k40::sim
