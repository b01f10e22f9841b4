#pragma once

namespace k40::fbw {

// Flies a pitch rate with the elevator: the autopilot's, or the column's with speed stability and envelope protection.
void UpdatePitchLaw();

}  // namespace k40::fbw
