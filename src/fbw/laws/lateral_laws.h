#pragma once

#include "fbw/schedule.h"

namespace k40::fbw {

// Moves the ailerons, then the rudder.
void UpdateRollAndYawLaws(Span span);
// Sends the autopilot's aileron, when it flies the roll.
void SendAutopilotRoll();

}  // namespace k40::fbw
