#pragma once

#include <cstdint>
#include <optional>

#include "common/display_kind.h"
#include "platform/gauge.h"

// Shared memory through which outside programs show the lower display unit and the captain's flight bag.
namespace k40::deck {

// The input block that a viewer writes, byte for byte.
struct CduEventData {
  enum class Target : std::int32_t { CaptCdu = 0, FoCdu = 1, CaptEfb = 2 };
  enum class Kind : std::int32_t { Key = 0, Touch = 2, Ignored = 4 };

  Target target = Target::CaptCdu;  // unchecked, like all fields
  Kind kind = Kind::Key;
  std::int32_t key_code = 0;  // CDU 1 to 52, flight bag 53 to 83
  std::int32_t x = 0;         // canvas units
  std::int32_t y = 0;
};
static_assert(sizeof(CduEventData) == 20);

struct RemoteViewers {
  bool remote_viewers_active = false;
  bool cdu_remote_refresh = false;  // send the next picture at once
  bool efb_remote_refresh = false;
};
inline RemoteViewers remote_viewers;

// Creates the shared blocks and events, if RemoteCdu is on.
void OpenRemoteViewers();
void CloseRemoteViewers();

// Whether the picture that this display has just drawn is due at a viewer; takes the request for it.
bool TakeRemoteRefresh(DisplayKind kind);

// Copies that picture and signals the viewer. It needs no lock, and does nothing unless the sizes match exactly.
void SendRemotePicture(DisplayKind kind, Surface& surface);

// The input block, once for each signal of the viewer; nothing while RemoteCdu is off.
std::optional<CduEventData> TakeRemoteInput();

}  // namespace k40::deck
