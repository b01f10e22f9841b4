// The overhead panel's variables as the cockpit model spells them.
#pragma once

namespace k40::sim {

// Pressed, held and selected by the crew.
inline constexpr char kCcrLeftResetButton[] = "ZX_OH_CCR_L_Button";
inline constexpr char kCabinChimeButton[] = "ZX_OH_CAB_CHM_Button";
inline constexpr char kForwardOutflowValveClicked[] = "ZX_OH_OV_FWD_Switch_CLICKED";
inline constexpr char kAftOutflowValveClicked[] = "ZX_OH_OV_AFT_Switch_CLICKED";
inline constexpr char kIndicatorLightsTestSwitch[] = "ZX_annun_ovhd_test";
inline constexpr char kDomeLightKnob[] = "ZX_OH_DOME_Knob";
inline constexpr char kLandingAltitudeSelector[] = "zx_oh_ldg_alt_mode";
inline constexpr char kLeftEngineAntiIceSwitch[] = "ZX_OH_AI_L_ENG_Switch";
inline constexpr char kRightEngineAntiIceSwitch[] = "ZX_OH_AI_R_ENG_Switch";
inline constexpr char kWingAntiIceSwitch[] = "ZX_OH_WING_ANTICE_Switch";

// The APU's fire handle and its bottle's lamp.
inline constexpr char kApuFireHandleClicked[] = "ZX_OH_APU_FIRE_HNDL_clicked";
inline constexpr char kApuFireHandle[] = "ZX_OH_APU_FIRE_HNDL";
inline constexpr char kApuBottleDischargeLamp[] = "ZX_OH_Annun_APUBTL_DISCH";
inline constexpr char kApuFire[] = "zx_apu_fire";

// Ground power: the ground crew connects it.
inline constexpr char kExternalPowerAvailable[] = "ext_power_avail";

}  // namespace k40::sim
