// The glareshield's controls as the cockpit, the main module and the second module share them.
#pragma once

#include "platform/variables.h"
#include "support/side.h"

namespace k40 {

// Datalink keys, the EFB's display key and the HUD key: pressed in the cockpit, acted on by the main module.
inline constexpr NamedVariable kEfbLeftDisplayButton = "ZX_EFB_L_DSPL_Button";
inline constexpr NamedVariable kLeftAcceptButton = "ZX_MCP_L_ACPT_Button";
inline constexpr NamedVariable kLeftCancelButton = "ZX_MCP_L_CANC_Button";
inline constexpr NamedVariable kLeftRejectButton = "ZX_MCP_L_RJCT_Button";
inline constexpr NamedVariable kWheelLeftHudButton = "ZX_Wheel_L_HUD_Button";

// Flight directors: the switches from the cockpit, the bars from the second module's autoflight.
inline constexpr NamedVariable kFdBank = "ZX_FD_Bank";
inline constexpr NamedVariable kFdPitch = "ZX_FD_Pitch";
inline constexpr PerSide<NamedVariable> kFlightDirectors = {"ZX_MCP_L_FD_Switch", "ZX_MCP_R_FD_Switch"};

// The mode control panel: the cockpit turns and presses, the second module's autoflight acts, and the main module
// shows.
inline constexpr NamedVariable kAltIntvKnob = "ALT_INTV_knob";
inline constexpr NamedVariable kAltitudeKnobClicked = "alt_knob_clicked";
inline constexpr NamedVariable kHeadingKnobClicked = "hdg_knob_clicked";
inline constexpr NamedVariable kSpdIntvKnob = "SPD_INTV_knob";
inline constexpr NamedVariable kAltAutoKnob = "ZX_MCP_ALT_AUTO_Knob";
inline constexpr NamedVariable kApDisengageBar = "ZX_MCP_AP_DISENGAGE_Bar";
inline constexpr NamedVariable kBnkLimitKnob = "ZX_MCP_BNK_LIMIT_Knob";
inline constexpr NamedVariable kClbConButton = "ZX_MCP_CLB_CON_Button";
inline constexpr NamedVariable kHeadingTrkButton = "ZX_MCP_HDG_TRK_Button";
inline constexpr NamedVariable kHeadingTrkStatus = "ZX_MCP_HDG_TRK_Status";
inline constexpr NamedVariable kIasMachButton = "ZX_MCP_IAS_MACH_Button";
inline constexpr NamedVariable kLeftApButton = "ZX_MCP_L_AP_Button";
inline constexpr NamedVariable kSpeedKnobClicked = "ZX_MCP_Speed_knob_clicked";
inline constexpr NamedVariable kVsTrimwheelClicked = "ZX_MCP_VS_TRIMWHEEL_clicked";

// The forward panel's source switches: set by the cockpit, read by both modules.
inline constexpr PerSide<NamedVariable> kMainAirdataAttSwitches = {"ZX_MAIN_AIRDATA_ATT_L_Switch",
                                                                   "ZX_MAIN_AIRDATA_ATT_R_Switch"};

}  // namespace k40
