#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/sound.h"

namespace k40::sim {

// Keeps a record of what the modules play, and passes it on to a loudspeaker where there is one.
class SoundDesk final : public Sound {
 public:
  SoundDesk(std::function<double()> clock, Sound* speaker) : clock_(std::move(clock)), speaker_(speaker) {}

  std::unique_ptr<Voice> MakeVoice(std::shared_ptr<const SoundClip> clip) override;

  // File names, oldest first, since the record was last cleared.
  std::vector<std::string> Played();
  void ClearRecord();

  struct Sounding {
    std::string name;
    bool loops;
    int volume;
  };
  std::vector<Sounding> Playing();

 private:
  class RecordedVoice;

  const std::function<double()> clock_;  // seconds
  Sound* const speaker_;
  std::recursive_mutex lock_;
  std::vector<std::string> played_;
  std::vector<const RecordedVoice*> voices_;
};

}  // namespace k40::sim
