#pragma once

#include "fbw/schedule.h"

namespace k40::fbw {

// Moves the ailerons, then the rudder.
void UpdateRollAndYawLaws(Span span);

}  // namespace k40::fbw
