// The glareshield's controls as the cockpit, the main module and the second module share them.
#pragma once

#include "support/side.h"

namespace k40 {

// Datalink keys, the EFB's display key and the HUD key: pressed in the cockpit, acted on by the main module.
inline constexpr char kEfbLeftDisplayButton[] = "ZX_EFB_L_DSPL_Button";
inline constexpr char kLeftAcceptButton[] = "ZX_MCP_L_ACPT_Button";
inline constexpr char kLeftCancelButton[] = "ZX_MCP_L_CANC_Button";
inline constexpr char kLeftRejectButton[] = "ZX_MCP_L_RJCT_Button";
inline constexpr char kWheelLeftHudButton[] = "ZX_Wheel_L_HUD_Button";

// Flight directors: the switches from the cockpit, the bars from the second module's autoflight.
inline constexpr char kFdBank[] = "ZX_FD_Bank";
inline constexpr char kFdPitch[] = "ZX_FD_Pitch";
inline constexpr PerSide<const char*> kFlightDirectors = {"ZX_MCP_L_FD_Switch", "ZX_MCP_R_FD_Switch"};

// The mode control panel: the cockpit turns and presses, the second module's autoflight acts, and the main module
// shows.
inline constexpr char kAltIntvKnob[] = "ALT_INTV_knob";
inline constexpr char kAltitudeKnobClicked[] = "alt_knob_clicked";
inline constexpr char kSpdIntvKnob[] = "SPD_INTV_knob";
inline constexpr char kAltAutoKnob[] = "ZX_MCP_ALT_AUTO_Knob";
inline constexpr char kApDisengageBar[] = "ZX_MCP_AP_DISENGAGE_Bar";
inline constexpr char kBnkLimitKnob[] = "ZX_MCP_BNK_LIMIT_Knob";
inline constexpr char kClbConButton[] = "ZX_MCP_CLB_CON_Button";
inline constexpr char kHeadingTrkButton[] = "ZX_MCP_HDG_TRK_Button";
inline constexpr char kHeadingTrkStatus[] = "ZX_MCP_HDG_TRK_Status";
inline constexpr char kIasMachButton[] = "ZX_MCP_IAS_MACH_Button";
inline constexpr char kLeftApButton[] = "ZX_MCP_L_AP_Button";
inline constexpr char kSpeedKnobClicked[] = "ZX_MCP_Speed_knob_clicked";
inline constexpr char kVsTrimwheelClicked[] = "ZX_MCP_VS_TRIMWHEEL_clicked";

// The forward panel's source switches: set by the cockpit, read by both modules.
inline constexpr PerSide<const char*> kMainAirdataAttSwitches = {"ZX_MAIN_AIRDATA_ATT_L_Switch",
                                                                 "ZX_MAIN_AIRDATA_ATT_R_Switch"};

}  // namespace k40
