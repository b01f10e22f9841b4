// The logic of the tuning and control panels. The server calls each on every frame; they pick their own steps.
#pragma once

#include <vector>

namespace k40::fbw {

void UpdateTransponderLink();
void ProcessTcpKeys();
void UpdateTcpTimers();
void UpdateTcpPowerUp();

// The variables of the tuning panel's keys, as the cockpit sets them.
std::vector<const char*> TcpKeyVariables();

}  // namespace k40::fbw
