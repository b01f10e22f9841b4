// The crew's inputs as the host hands them to the second module.
#pragma once

namespace k40 {

// Yoke, throttles, rudder and the cursor.
inline constexpr char kCursor[] = "ZX_Cursor";
inline constexpr char kDeltax[] = "ZX_DeltaX";
inline constexpr char kDeltay[] = "ZX_DeltaY";
inline constexpr char kRudderPedalPosition[] = "zx_rudder_pedal_pos";
inline constexpr char kThrottle1[] = "ZX_Throttle_1";
inline constexpr char kThrottle2[] = "ZX_Throttle_2";
inline constexpr char kYokeX[] = "ZX_Yoke_X";
inline constexpr char kYokeY[] = "ZX_Yoke_Y";

// Autopilot keys.
inline constexpr char kMcpRightApButton[] = "ZX_MCP_R_AP_Button";
inline constexpr char kMcpVsFpaButton[] = "ZX_MCP_VS_FPA_Button";

}  // namespace k40
