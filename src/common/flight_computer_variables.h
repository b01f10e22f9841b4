// The switch that the flight computers' state follows, shared by the controls and the server.
#pragma once

#include "platform/variables.h"

namespace k40 {

// The flight computers' safety switch: set by the cockpit.
inline constexpr NamedVariable kPfcSafetySwitch = "ZX_OH_PFC_Safety_Switch";

}  // namespace k40
