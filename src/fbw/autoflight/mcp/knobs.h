// The knobs of the mode control panel. They move the references that the host keeps, and accelerate when turned fast.
#pragma once

namespace k40::fbw {

inline constexpr int kHighestBankLimitPosition = 5;  // of ZX_MCP_BNK_LIMIT_Knob; 0 is AUTO

void ReadVerticalSpeedWheel();
void ReadSpeedKnob();
void ReadBankLimitKnob();
void ReadHeadingKnob();
void ReadAltitudeKnob();

// Puts the present vertical speed, to the nearest 100 ft/min, into the window.
void SelectPresentVerticalSpeed();

}  // namespace k40::fbw
