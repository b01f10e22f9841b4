#pragma once

#include "fbw/schedule.h"

namespace k40::fbw {

// Moves the ailerons, then the rudder.
void UpdateRollAndYawLaws(Span span);
// Sends the autopilot's aileron, when it flies the roll.
void SendAutopilotRoll();
// Sends the wheel's own aileron, unless the autopilot flies the roll.
void HandBackAileron();

}  // namespace k40::fbw
