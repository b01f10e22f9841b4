// The crew's inputs as the host hands them to the second module.
#pragma once

#include "platform/variables.h"

namespace k40 {

// Yoke, throttles, rudder and the cursor.
inline constexpr NamedVariable kCursor = "ZX_Cursor";
inline constexpr NamedVariable kEyeOffsetAcross = "ZX_DeltaX";  // feet to the right of the aircraft's reference point
inline constexpr NamedVariable kEyeOffsetAlong = "ZX_DeltaY";   // feet ahead of it
inline constexpr NamedVariable kRudderPedalPosition = "zx_rudder_pedal_pos";
inline constexpr NamedVariable kThrottle1 = "ZX_Throttle_1";
inline constexpr NamedVariable kThrottle2 = "ZX_Throttle_2";
inline constexpr NamedVariable kYokeX = "ZX_Yoke_X";
inline constexpr NamedVariable kYokeY = "ZX_Yoke_Y";

// Autopilot keys.
inline constexpr NamedVariable kMcpRightApButton = "ZX_MCP_R_AP_Button";
inline constexpr NamedVariable kMcpVsFpaButton = "ZX_MCP_VS_FPA_Button";

}  // namespace k40
