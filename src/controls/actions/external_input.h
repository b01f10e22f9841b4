#pragma once

#include "common/remote_viewers.h"

namespace k40::deck {

// Acts on one record of the remote viewer, as TakeRemoteInput gives it.
void ProcessExternalInput(const CduEventData& event);

}  // namespace k40::deck
