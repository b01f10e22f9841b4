// The glareshield's variables as the cockpit model spells them: the mode control panel, the datalink keys and the
// flight director switches.
#pragma once

namespace k40::sim {

// The mode control panel's knobs and wheel.
inline constexpr char kSpeedKnobClicked[] = "ZX_MCP_Speed_knob_clicked";
inline constexpr char kSpeedInterventionKnob[] = "SPD_INTV_knob";
inline constexpr char kHeadingKnobClicked[] = "hdg_knob_clicked";
inline constexpr char kBankLimitKnob[] = "ZX_MCP_BNK_LIMIT_Knob";
inline constexpr char kVerticalSpeedWheelClicked[] = "ZX_MCP_VS_TRIMWHEEL_clicked";
inline constexpr char kAltitudeKnobClicked[] = "alt_knob_clicked";
inline constexpr char kAltitudeStepKnob[] = "ZX_MCP_ALT_AUTO_Knob";
inline constexpr char kAltitudeInterventionKnob[] = "ALT_INTV_knob";

// The autopilots as the modules engage them, and the lamps of the cockpit model that show it.
inline constexpr char kLeftAutopilotEngaged[] = "ZX_ap_master_l";
inline constexpr char kRightAutopilotEngaged[] = "ZX_ap_master_r";
inline constexpr char kLeftAutopilotLamp[] = "ap_master_l";
inline constexpr char kRightAutopilotLamp[] = "ap_master_r";

// The captain's datalink keys, the first officer's flight director, the HUD and the checklist.
inline constexpr char kDatalinkAcceptButton[] = "ZX_MCP_L_ACPT_Button";
inline constexpr char kDatalinkCancelButton[] = "ZX_MCP_L_CANC_Button";
inline constexpr char kDatalinkRejectButton[] = "ZX_MCP_L_RJCT_Button";
inline constexpr char kRightFlightDirectorSwitch[] = "ZX_MCP_R_FD_Switch";
inline constexpr char kHudSymbolsButton[] = "ZX_Wheel_L_HUD_Button";
inline constexpr char kOpenChecklist[] = "zx_open_checklist";

}  // namespace k40::sim
