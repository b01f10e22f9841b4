// The overhead panel's switches and lamps that both modules, or the modules and the cockpit model, share.
#pragma once

#include "support/side.h"

namespace k40 {

// Fuel: the main module works the switches and lights the lamps; the second module feeds the engines from them.
inline constexpr char kLampFbbFault[] = "ZX_OH_Annun_FBB_FAULT";
inline constexpr PerSide<const char*> kCentrePumpButtons = {"ZX_OH_CNTRPUMP_L_Button", "ZX_OH_CNTRPUMP_R_Button"};
inline constexpr char kFuelArmButton[] = "ZX_OH_FUEL_ARM_Button";
inline constexpr char kFuelBalanceButton[] = "ZX_OH_FUEL_BALANCE_Button";
inline constexpr char kFuelCrossfeedButton[] = "ZX_OH_FUEL_CROSSFEED_Button";
inline constexpr char kNozzleLeftButton[] = "ZX_OH_NZL_L_Button";

// Engines, anti-ice and APU fire: set by the cockpit, read by the main module's panels and the second module's engines
// and fire protection.
inline constexpr PerSide<const char*> kAntiIceEngineSwitches = {"ZX_OH_AI_L_ENG_Switch", "ZX_OH_AI_R_ENG_Switch"};
inline constexpr char kLampApuBottleDischarge[] = "ZX_OH_Annun_APUBTL_DISCH";
inline constexpr char kApuFireHandle[] = "ZX_OH_APU_FIRE_HNDL";
inline constexpr char kApuFireHandleClicked[] = "ZX_OH_APU_FIRE_HNDL_clicked";
inline constexpr PerSide<const char*> kEngineControlSwitch = {"ZX_OH_ECC_L_Button", "ZX_OH_ECC_R_Button"};
inline constexpr PerSide<const char*> kEngineStartSwitches = {"ZX_OH_ENG_L_START_Switch", "ZX_OH_ENG_R_START_Switch"};
inline constexpr char kWingAntiIceSwitch[] = "ZX_OH_WING_ANTICE_Switch";

// Lights, wipers and signs: set by the cockpit; the second module draws and sounds them.
inline constexpr char kCabinChimeButton[] = "ZX_OH_CAB_CHM_Button";
inline constexpr char kDomeKnob[] = "ZX_OH_DOME_Knob";
inline constexpr PerSide<const char*> kWiperSwitches = {"ZX_OH_L_WIPER_Switch", "ZX_OH_R_WIPER_Switch"};
inline constexpr char kOhLdgAltitudeMode[] = "zx_oh_ldg_alt_mode";
inline constexpr PerSide<const char*> kLandingSwitches = {"ZX_OH_LDG_LEFT_Switch", "ZX_OH_LDG_RIGHT_Switch"};
inline constexpr char kLandingNoseSwitch[] = "ZX_OH_LDG_NSE_Switch";
inline constexpr PerSide<const char*> kLightRunwayTurnoffSwitches = {"ZX_OH_LT_L_RWYTF_Switch",
                                                                     "ZX_OH_LT_R_RWYTF_Switch"};

// Air conditioning: set by the cockpit; the second module's pressurisation reads them.
inline constexpr char kAcLeftPackButton[] = "ZX_OH_AC_LPACK_Button";
inline constexpr char kAcRightPackButton[] = "ZX_OH_AC_RPACK_Button";
inline constexpr char kEquipmentCoolingAftButton[] = "ZX_OH_EQPCOOL_AFT_Button";
inline constexpr char kEquipmentCoolingForwardButton[] = "ZX_OH_EQPCOOL_FWD_Button";
inline constexpr char kOutflowValveAftButton[] = "ZX_OH_OV_AFT_Button";
inline constexpr char kOutflowValveAftSwitchClicked[] = "ZX_OH_OV_AFT_Switch_CLICKED";
inline constexpr char kOutflowValveForwardButton[] = "ZX_OH_OV_FWD_Button";
inline constexpr char kOutflowValveForwardSwitchClicked[] = "ZX_OH_OV_FWD_Switch_CLICKED";
inline constexpr char kRecirculationLowButton[] = "ZX_OH_RECIRC_LOW_Button";
inline constexpr char kRecirculationUpperButton[] = "ZX_OH_RECIRC_UPP_Button";

// Electrics, hydraulics, flight controls and tests: set by the cockpit and the main module, read by the second module.
inline constexpr char kAnnunOvhdTest[] = "ZX_annun_ovhd_test";
inline constexpr char kLampRatUnlocked[] = "ZX_OH_Annun_RAT_UNLKD";
inline constexpr char kHeadingReferenceButton[] = "ZX_OH_HDG_REF_Button";
inline constexpr char kHydraulicRatButton[] = "ZX_OH_HYD_RAT_Button";
inline constexpr char kPfcSwitch[] = "ZX_OH_PFC_G_Switch";
inline constexpr char kTowerPowerButton[] = "ZX_OH_TOWER_PWR_Button";
inline constexpr char kOxygenTestSwitch01[] = "ZX_OXYGEN_TEST_Switch01";

}  // namespace k40
