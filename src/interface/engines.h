// Engines, thrust and the APU.
#pragma once

#include "platform/variables.h"
#include "support/side.h"

namespace k40 {

// Thrust limits and take-off thrust: chosen on the CDU and the EFB by the main module, applied by the second module.
inline constexpr NamedVariable kEfbFlexTemp = "zx_efb_flex_temp";
inline constexpr NamedVariable kEfbThrustRef = "zx_efb_thr_ref";
inline constexpr NamedVariable kEfbToThrust = "zx_efb_to_thrust";
inline constexpr NamedVariable kEngineTypeRr = "ZX_ENG_TYPE_RR";
inline constexpr NamedVariable kFmcClbDerate = "ZX_FMC_CLB_Derate";
inline constexpr NamedVariable kFmcFlexTemperature = "ZX_FMC_Flex_Temp";
inline constexpr NamedVariable kFmcToDerate = "ZX_FMC_TO_Derate";
inline constexpr NamedVariable kThrustLimit = "zx_thrust_limit";

// Engine readings: the second module's engine model writes them; the main module's displays read them.
inline constexpr PerSide<NamedVariable> kEngineFuelFlows = {"zx_eng1_fuel_flow", "zx_eng2_fuel_flow"};
inline constexpr PerSide<NamedVariable> kShownN1 = {"ZX_Eng1_N1_calc", "ZX_Eng2_N1_calc"};
inline constexpr PerSide<NamedVariable> kShownTpr = {"ZX_Eng1_TPR", "ZX_Eng2_TPR"};
inline constexpr NamedVariable kFadecAmberLine = "ZX_FADEC_Amber_Line";
inline constexpr NamedVariable kFadecGreenLine = "ZX_FADEC_Green_Line";

// Fire handles and the APU: pulled in the cockpit; both modules act on them.
inline constexpr NamedVariable kEngine1FireHandle = "ZX_AFT_ENG1_FIRE_HNDL";
inline constexpr NamedVariable kEngine1FireHandleClicked = "ZX_AFT_ENG1_FIRE_HNDL_clicked";
inline constexpr NamedVariable kEngine2FireHandle = "ZX_AFT_ENG2_FIRE_HNDL";
inline constexpr NamedVariable kEngine2FireHandleClicked = "ZX_AFT_ENG2_FIRE_HNDL_clicked";
inline constexpr NamedVariable kEngineBottle1Lamp = "ZX_AFT_ENGBTL_1_Annun";
inline constexpr NamedVariable kEngineBottle2Lamp = "ZX_AFT_ENGBTL_2_Annun";
inline constexpr NamedVariable kApuFire = "zx_apu_fire";
inline constexpr NamedVariable kApuRpm = "zx_apu_rpm";

}  // namespace k40
