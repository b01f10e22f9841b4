// The switch that the flight computers' state follows, shared by the controls and the server.
#pragma once

namespace k40 {

// The flight computers' safety switch: set by the cockpit.
inline constexpr char kPfcSafetySwitch[] = "ZX_OH_PFC_Safety_Switch";

}  // namespace k40
