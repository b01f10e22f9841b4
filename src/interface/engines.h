// Engines, thrust and the APU.
#pragma once

#include "support/side.h"

namespace k40 {

// Thrust limits and take-off thrust: chosen on the CDU and the EFB by the main module, applied by the second module.
inline constexpr char kEfbFlexTemp[] = "zx_efb_flex_temp";
inline constexpr char kEfbThrustRef[] = "zx_efb_thr_ref";
inline constexpr char kEfbToThrust[] = "zx_efb_to_thrust";
inline constexpr char kEngineTypeRr[] = "ZX_ENG_TYPE_RR";
inline constexpr char kFmcClbDerate[] = "ZX_FMC_CLB_Derate";
inline constexpr char kFmcFlexTemperature[] = "ZX_FMC_Flex_Temp";
inline constexpr char kFmcToDerate[] = "ZX_FMC_TO_Derate";
inline constexpr char kThrustLimit[] = "zx_thrust_limit";

// Engine readings: the second module's engine model writes them; the main module's displays read them.
inline constexpr PerSide<const char*> kEngineFuelFlows = {"zx_eng1_fuel_flow", "zx_eng2_fuel_flow"};
inline constexpr PerSide<const char*> kShownN1 = {"ZX_Eng1_N1_calc", "ZX_Eng2_N1_calc"};
inline constexpr PerSide<const char*> kShownTpr = {"ZX_Eng1_TPR", "ZX_Eng2_TPR"};
inline constexpr char kFadecAmberLine[] = "ZX_FADEC_Amber_Line";
inline constexpr char kFadecGreenLine[] = "ZX_FADEC_Green_Line";

// Fire handles and the APU: pulled in the cockpit; both modules act on them.
inline constexpr char kEngine1FireHandle[] = "ZX_AFT_ENG1_FIRE_HNDL";
inline constexpr char kEngine1FireHandleClicked[] = "ZX_AFT_ENG1_FIRE_HNDL_clicked";
inline constexpr char kEngine2FireHandle[] = "ZX_AFT_ENG2_FIRE_HNDL";
inline constexpr char kEngine2FireHandleClicked[] = "ZX_AFT_ENG2_FIRE_HNDL_clicked";
inline constexpr char kEngineBottle1Lamp[] = "ZX_AFT_ENGBTL_1_Annun";
inline constexpr char kEngineBottle2Lamp[] = "ZX_AFT_ENGBTL_2_Annun";
inline constexpr char kApuFire[] = "zx_apu_fire";
inline constexpr char kApuRpm[] = "zx_apu_rpm";

}  // namespace k40
