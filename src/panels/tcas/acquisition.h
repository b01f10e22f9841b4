#pragma once

namespace k40::fbw {

// Fills the traffic table from the host's aircraft, and selects the intruder that advisories follow.
void AcquireTrafficTargets();

}  // namespace k40::fbw
