/*
 * Publishes the pictures of two displays in shared memory and hands back the input blocks that
 * outside programs write. Opening fills three channels and raises the active flag; closing resets
 * them all. TakeRemoteRefresh has to return true for a display before SendRemotePicture is called
 * for it, since the latter uses the block unchecked. Input runs the other way: TakeRemoteInput
 * polls the event and copies the block out.
 */
#include "common/remote_viewers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>

#include "common/config.h"
#include "common/flight_data.h"
#include "core/state.h"
#include "platform/shared_memory.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

// The viewers know a picture's layout by its length alone.
constexpr std::size_t kCduBlockSize = 662000;
constexpr std::size_t kEfbBlockSize = 426300;
constexpr std::size_t kHiresFactor = 4;

// The frame slots in which a picture goes out unasked.
using Slots = std::array<int, 5>;
// No slot stands in both lists, so one slot never makes both pictures due.
constexpr Slots kCduSlots = {2, 6, 10, 14, 17};
constexpr Slots kEfbSlots = {0, 4, 8, 12, 16};

// A block of shared memory, and the event by which its writer announces new contents.
struct Channel {
  std::unique_ptr<SharedBlock> block;
  std::unique_ptr<SharedEvent> changed;
};
Channel cdu_contents;
Channel efb_contents;
Channel cdu_input;
[[maybe_unused]] const bool kept = start_values.Keep(cdu_contents, efb_contents, cdu_input);

Channel OpenChannel(std::string_view block_name, std::size_t bytes, std::string_view event_name) {
  return {host->shared_memory->OpenBlock(block_name, bytes), host->shared_memory->OpenEvent(event_name)};
}

bool AreViewersServed() { return config.RemoteCdu && remote_viewers.remote_viewers_active; }

// A passed slot and an outside request end in the same flag, so both together bring one picture.
// Without a block the exchange is not reached, and the request stays pending.
bool TakeRefresh(const Channel& channel, bool& requested, const Slots& slots) {
  if (AnySlotPassed(slots)) requested = true;
  return channel.block && std::exchange(requested, false);
}

}  // namespace

void OpenRemoteViewers() {
  if (!config.RemoteCdu) return;
  const std::size_t factor = airframe.hires_textures && config.remotecduhires ? kHiresFactor : 1;
  cdu_contents =
      OpenChannel("Global\\ZXK40_CDU_CONTENTS", kCduBlockSize * factor, "Global\\ZXK40_CDU_OUTPUTCHANGED_EVENT");
  cdu_input = OpenChannel("Global\\ZXK40_CDU_EVENTDATA", sizeof(CduEventData), "Global\\ZXK40_CDU_INPUTCHANGED_EVENT");
  efb_contents =
      OpenChannel("Global\\ZXK40_EFB_CONTENTS", kEfbBlockSize * factor, "Global\\ZXK40_EFB_OUTPUTCHANGED_EVENT");
  remote_viewers.remote_viewers_active = true;
}

void CloseRemoteViewers() {
  remote_viewers = {};
  cdu_contents = {};
  efb_contents = {};
  cdu_input = {};
}

bool TakeRemoteRefresh(DisplayKind kind) {
  if (!AreViewersServed()) return false;
  if (kind == DisplayKind::LowerVc) return TakeRefresh(cdu_contents, remote_viewers.cdu_remote_refresh, kCduSlots);
  if (kind == DisplayKind::CaptEfb) return TakeRefresh(efb_contents, remote_viewers.efb_remote_refresh, kEfbSlots);
  return false;
}

void SendRemotePicture(DisplayKind kind, Surface& surface) {
  const Channel& channel = kind == DisplayKind::LowerVc ? cdu_contents : efb_contents;
  // The signal follows the copy, so that a woken viewer finds the new picture; a failed copy
  // signals nothing.
  if (surface.CopyPixels(channel.block->Bytes()) && channel.changed) channel.changed->Signal();
}

std::optional<CduEventData> TakeRemoteInput() {
  // Take stands last, so that no signal is used up while the block is absent.
  if (!AreViewersServed() || !cdu_input.block || !cdu_input.changed || !cdu_input.changed->Take()) return std::nullopt;
  // A viewer may have cut the block short.
  const std::span<const std::uint8_t> bytes = cdu_input.block->Bytes();
  if (bytes.size() < sizeof(CduEventData)) return std::nullopt;
  CduEventData input;
  // Copied bytewise, since the raw bytes need not be aligned for the struct.
  std::memcpy(&input, bytes.data(), sizeof input);
  return input;
}

}  // namespace k40::deck
