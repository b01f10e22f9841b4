#pragma once

#include "fbw/schedule.h"

namespace k40::fbw {

// Flies a pitch rate with the elevator: the autopilot's, or the column's with speed stability and envelope protection.
void UpdatePitchLaw(Span span);

}  // namespace k40::fbw
