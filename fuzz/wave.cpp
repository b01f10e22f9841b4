// A sound file, as a channel reads it before it plays.
#include "scratch_root.h"
#include "support/sound_channel.h"

namespace k40 {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchHost();
  fuzz::PutFile("Veltrane/ZXK40/Sounds/fuzz.wav", {data, size});
  LoadWaveBuffer(SoundPath("fuzz.wav"));
  return 0;
}

}  // namespace k40
