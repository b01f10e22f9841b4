// The overhead panel's switches and lamps that both modules, or the modules and the cockpit model, share.
#pragma once

#include "platform/variables.h"
#include "support/side.h"

namespace k40 {

// Fuel: the main module works the switches and lights the lamps; the second module feeds the engines from them.
inline constexpr NamedVariable kLampFbbFault = "ZX_OH_Annun_FBB_FAULT";
inline constexpr PerSide<NamedVariable> kCentrePumpButtons = {"ZX_OH_CNTRPUMP_L_Button", "ZX_OH_CNTRPUMP_R_Button"};
inline constexpr NamedVariable kFuelArmButton = "ZX_OH_FUEL_ARM_Button";
inline constexpr NamedVariable kFuelBalanceButton = "ZX_OH_FUEL_BALANCE_Button";
inline constexpr NamedVariable kFuelCrossfeedButton = "ZX_OH_FUEL_CROSSFEED_Button";
inline constexpr NamedVariable kNozzleLeftButton = "ZX_OH_NZL_L_Button";

// Engines, anti-ice and APU fire: set by the cockpit, read by the main module's panels and the second module's engines
// and fire protection.
inline constexpr PerSide<NamedVariable> kAntiIceEngineSwitches = {"ZX_OH_AI_L_ENG_Switch", "ZX_OH_AI_R_ENG_Switch"};
inline constexpr NamedVariable kLampApuBottleDischarge = "ZX_OH_Annun_APUBTL_DISCH";
inline constexpr NamedVariable kApuFireHandle = "ZX_OH_APU_FIRE_HNDL";
inline constexpr NamedVariable kApuFireHandleClicked = "ZX_OH_APU_FIRE_HNDL_clicked";
inline constexpr PerSide<NamedVariable> kEngineControlSwitch = {"ZX_OH_ECC_L_Button", "ZX_OH_ECC_R_Button"};
inline constexpr PerSide<NamedVariable> kEngineStartSwitches = {"ZX_OH_ENG_L_START_Switch", "ZX_OH_ENG_R_START_Switch"};
inline constexpr NamedVariable kWingAntiIceSwitch = "ZX_OH_WING_ANTICE_Switch";

// Lights, wipers and signs: set by the cockpit; the second module draws and sounds them.
inline constexpr NamedVariable kCabinChimeButton = "ZX_OH_CAB_CHM_Button";
inline constexpr NamedVariable kDomeKnob = "ZX_OH_DOME_Knob";
inline constexpr PerSide<NamedVariable> kWiperSwitches = {"ZX_OH_L_WIPER_Switch", "ZX_OH_R_WIPER_Switch"};
inline constexpr NamedVariable kLandingAltitudeSelector = "zx_oh_ldg_alt_mode";
inline constexpr PerSide<NamedVariable> kLandingSwitches = {"ZX_OH_LDG_LEFT_Switch", "ZX_OH_LDG_RIGHT_Switch"};
inline constexpr NamedVariable kLandingNoseSwitch = "ZX_OH_LDG_NSE_Switch";
inline constexpr PerSide<NamedVariable> kLightRunwayTurnoffSwitches = {"ZX_OH_LT_L_RWYTF_Switch",
                                                                       "ZX_OH_LT_R_RWYTF_Switch"};

// Air conditioning: set by the cockpit; the second module's pressurisation reads them.
inline constexpr NamedVariable kAcLeftPackButton = "ZX_OH_AC_LPACK_Button";
inline constexpr NamedVariable kAcRightPackButton = "ZX_OH_AC_RPACK_Button";
inline constexpr NamedVariable kEquipmentCoolingAftButton = "ZX_OH_EQPCOOL_AFT_Button";
inline constexpr NamedVariable kEquipmentCoolingForwardButton = "ZX_OH_EQPCOOL_FWD_Button";
inline constexpr NamedVariable kOutflowValveAftButton = "ZX_OH_OV_AFT_Button";
inline constexpr NamedVariable kOutflowValveAftSwitchClicked = "ZX_OH_OV_AFT_Switch_CLICKED";
inline constexpr NamedVariable kOutflowValveForwardButton = "ZX_OH_OV_FWD_Button";
inline constexpr NamedVariable kOutflowValveForwardSwitchClicked = "ZX_OH_OV_FWD_Switch_CLICKED";
inline constexpr NamedVariable kRecirculationLowButton = "ZX_OH_RECIRC_LOW_Button";
inline constexpr NamedVariable kRecirculationUpperButton = "ZX_OH_RECIRC_UPP_Button";

// Electrics, hydraulics, flight controls and tests: set by the cockpit and the main module, read by the second module.
inline constexpr NamedVariable kIndicatorLightsTestSwitch = "ZX_annun_ovhd_test";
inline constexpr NamedVariable kLampRatUnlocked = "ZX_OH_Annun_RAT_UNLKD";
inline constexpr NamedVariable kHeadingReferenceButton = "ZX_OH_HDG_REF_Button";
inline constexpr NamedVariable kHydraulicRatButton = "ZX_OH_HYD_RAT_Button";
inline constexpr NamedVariable kPfcSwitch = "ZX_OH_PFC_G_Switch";
inline constexpr NamedVariable kTowerPowerButton = "ZX_OH_TOWER_PWR_Button";
inline constexpr NamedVariable kCrewOxygenTestSwitch = "ZX_OXYGEN_TEST_Switch01";

}  // namespace k40
