// Both modules act on the CCR reset button, so a press is handed from one to the other in the button's variable.
#pragma once

#include "platform/variables.h"

namespace k40 {

inline constexpr NamedVariable kCcrButton = "ZX_OH_CCR_L_Button";
inline constexpr int kCcrPressed = 1;    // written by the cockpit, for the second module
inline constexpr int kCcrLawsReset = 2;  // written by the second module, for the main one, which writes 0

}  // namespace k40
