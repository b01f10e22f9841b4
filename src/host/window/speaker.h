#pragma once

#include "platform/sound.h"

namespace k40::sim {

// The computer's sound device, for as long as this lives. It must outlive its voices.
class Speaker final : public Sound {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();

  // False on a computer without one, where the flight goes on in silence.
  bool IsOpen() const { return open_; }
  std::unique_ptr<Voice> MakeVoice(std::shared_ptr<const SoundClip> clip) override;

 private:
  bool open_ = false;
};

}  // namespace k40::sim
