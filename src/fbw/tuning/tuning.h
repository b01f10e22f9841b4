// The logic of the tuning and control panels. The server calls each on every frame; they pick their own steps.
#pragma once

namespace k40::fbw {

void UpdateTransponderLink();
void ProcessTcpKeys();
void UpdateTcpTimers();
void UpdateTcpPowerUp();

}  // namespace k40::fbw
