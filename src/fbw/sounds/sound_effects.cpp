#include "fbw/sounds/sound_effects.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::fbw {

void OpenSoundEffects() {
  // PENDING
}

void CloseSoundEffects() {
  // PENDING
}

void PlayEffect(SoundEffect effect) {
  // PENDING
}

void StopSlot(SoundSlot slot) {
  // PENDING
}

void PlayTcasVoice(std::string_view file) {
  // PENDING
}

void ApplySoundVolumes() {
  // PENDING
}

}  // namespace k40::fbw
