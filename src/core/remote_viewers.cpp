#include "core/remote_viewers.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

std::optional<CduEventData> TakeRemoteInput() {
  // PENDING
  return {};
}

}  // namespace k40::deck
