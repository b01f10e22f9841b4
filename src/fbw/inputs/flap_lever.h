#pragma once

#include "fbw/host_link.h"

namespace k40::fbw {

// Moves the flap lever; the flaps follow it in their own time.
void OnFlapInput(FbwClientEventId event, int data);

}  // namespace k40::fbw
