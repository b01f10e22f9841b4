// The input block that a remote viewer writes into shared memory, taken and acted on as each frame does.
#include <cstring>

#include "common/remote_viewers.h"
#include "controls/actions/external_input.h"
#include "platform/shared_memory.h"
#include "scratch_root.h"

namespace k40::deck {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size != sizeof(CduEventData)) return -1;
  const Host& host = fuzz::ScratchHost();
  static const bool viewers_open = [] {
    OpenRemoteViewers();
    return true;
  }();
  static_cast<void>(viewers_open);
  // What the viewer does: fill the block, then signal.
  const auto block = host.shared_memory->OpenBlock("Global\\ZXK40_CDU_EVENTDATA", sizeof(CduEventData));
  std::memcpy(block->Bytes().data(), data, size);
  host.shared_memory->OpenEvent("Global\\ZXK40_CDU_INPUTCHANGED_EVENT")->Signal();
  if (const auto input = TakeRemoteInput()) ProcessExternalInput(*input);
  return 0;
}

}  // namespace k40::deck
