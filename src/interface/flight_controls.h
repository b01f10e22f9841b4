// Flight controls, gear and brakes.
#pragma once

#include "support/side.h"

namespace k40 {

// Surface positions: the second module's control laws move them; the cockpit model and the main module's displays draw
// them.
inline constexpr char kElevatorTrimIndication[] = "elev_trim_ind";
inline constexpr char kAileronLeft[] = "ZX_aileron_left";
inline constexpr char kAileronRight[] = "ZX_aileron_right";
inline constexpr char kElevatorLeft[] = "ZX_elevator_left";
inline constexpr char kElevatorRight[] = "ZX_elevator_right";
inline constexpr char kFlaperonLeft[] = "ZX_flaperon_left";
inline constexpr char kFlaperonRight[] = "ZX_flaperon_right";
inline constexpr char kSpoiler1[] = "ZX_spoiler_1";
inline constexpr char kSpoiler10[] = "ZX_spoiler_10";
inline constexpr char kSpoiler11[] = "ZX_spoiler_11";
inline constexpr char kSpoiler12[] = "ZX_spoiler_12";
inline constexpr char kSpoiler13[] = "ZX_spoiler_13";
inline constexpr char kSpoiler14[] = "ZX_spoiler_14";
inline constexpr char kSpoiler2[] = "ZX_spoiler_2";
inline constexpr char kSpoiler3[] = "ZX_spoiler_3";
inline constexpr char kSpoiler4[] = "ZX_spoiler_4";
inline constexpr char kSpoiler5[] = "ZX_spoiler_5";
inline constexpr char kSpoiler6[] = "ZX_spoiler_6";
inline constexpr char kSpoiler7[] = "ZX_spoiler_7";
inline constexpr char kSpoiler8[] = "ZX_spoiler_8";
inline constexpr char kSpoiler9[] = "ZX_spoiler_9";

// Flaps and stabiliser: the cockpit sets the levers, the second module moves the surfaces, and the main module shows
// them.
inline constexpr char kFlapsHandleIndex[] = "ZX_Flaps_Handle_Index";
inline constexpr char kFlapsLoadRelief[] = "ZX_Flaps_Load_Relief";
inline constexpr char kThqStabNormL2[] = "ZX_THQ_Stab_Norm_L2";
inline constexpr char kThqStabNormR2[] = "ZX_THQ_Stab_Norm_R2";

// Gear and brakes: the cockpit sets the levers, the second module models them, and the main module shows them.
inline constexpr char kAutoBrakeSwitch[] = "auto_brake_switch";
inline constexpr char kGearLeverPosition[] = "gearleverpos";
inline constexpr char kAltnGearExtend[] = "ZX_altn_gear_extend";
inline constexpr char kBrakeTemp1[] = "ZX_Brake_Temp1";
inline constexpr char kBrakeTemp2[] = "ZX_Brake_Temp2";
inline constexpr char kBrakeTemp3[] = "ZX_Brake_Temp3";
inline constexpr char kBrakeTemp4[] = "ZX_Brake_Temp4";
inline constexpr char kBrakeTemp5[] = "ZX_Brake_Temp5";
inline constexpr char kBrakeTemp6[] = "ZX_Brake_Temp6";
inline constexpr char kBrakeTemp7[] = "ZX_Brake_Temp7";
inline constexpr char kBrakeTemp8[] = "ZX_Brake_Temp8";
inline constexpr char kCentreGearDoor[] = "ZX_C_gear_door";
inline constexpr PerSide<const char*> kGearDoors = {"ZX_L_gear_door", "ZX_R_gear_door"};

}  // namespace k40
