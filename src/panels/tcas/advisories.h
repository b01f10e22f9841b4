#pragma once

namespace k40::fbw {

// Makes the traffic table and the advisory variables known to the host, and withdraws them.
void RegisterTcasVariables();
void UnregisterTcasVariables();

// Each frame. Twice a second it looks at the traffic, announces and publishes.
void UpdateTcas();

}  // namespace k40::fbw
