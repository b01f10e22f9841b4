#pragma once

#include "fbw/schedule.h"

namespace k40::fbw {

// Flies a pitch rate with the elevator: the autopilot's, or the column's with speed stability and envelope protection.
void UpdatePitchLaw(Span span);
// Sends the elevator of the law as it stands, without a step of it: the column's, once the autopilot has let go.
void HandBackElevator();

}  // namespace k40::fbw
