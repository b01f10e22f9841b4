#pragma once

namespace k40::fbw {

// Captures the armed mode, and lets an engaged autopilot fly the active one.
void UpdateLateralModes();

// Starts a mode when there is none, and computes `fd_bank_cmd`.
void UpdateBankBar();

}  // namespace k40::fbw
