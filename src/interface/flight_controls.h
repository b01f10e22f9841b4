// Flight controls, gear and brakes.
#pragma once

#include "platform/variables.h"
#include "support/side.h"

namespace k40 {

// Surface positions: the second module's control laws move them; the cockpit model and the main module's displays draw
// them.
inline constexpr NamedVariable kElevatorTrimIndication = "elev_trim_ind";
inline constexpr NamedVariable kAileronLeft = "ZX_aileron_left";
inline constexpr NamedVariable kAileronRight = "ZX_aileron_right";
inline constexpr NamedVariable kElevatorLeft = "ZX_elevator_left";
inline constexpr NamedVariable kElevatorRight = "ZX_elevator_right";
inline constexpr NamedVariable kFlaperonLeft = "ZX_flaperon_left";
inline constexpr NamedVariable kFlaperonRight = "ZX_flaperon_right";
inline constexpr NamedVariable kSpoiler1 = "ZX_spoiler_1";
inline constexpr NamedVariable kSpoiler10 = "ZX_spoiler_10";
inline constexpr NamedVariable kSpoiler11 = "ZX_spoiler_11";
inline constexpr NamedVariable kSpoiler12 = "ZX_spoiler_12";
inline constexpr NamedVariable kSpoiler13 = "ZX_spoiler_13";
inline constexpr NamedVariable kSpoiler14 = "ZX_spoiler_14";
inline constexpr NamedVariable kSpoiler2 = "ZX_spoiler_2";
inline constexpr NamedVariable kSpoiler3 = "ZX_spoiler_3";
inline constexpr NamedVariable kSpoiler4 = "ZX_spoiler_4";
inline constexpr NamedVariable kSpoiler5 = "ZX_spoiler_5";
inline constexpr NamedVariable kSpoiler6 = "ZX_spoiler_6";
inline constexpr NamedVariable kSpoiler7 = "ZX_spoiler_7";
inline constexpr NamedVariable kSpoiler8 = "ZX_spoiler_8";
inline constexpr NamedVariable kSpoiler9 = "ZX_spoiler_9";

// Flaps and stabiliser: the cockpit sets the levers, the second module moves the surfaces, and the main module shows
// them.
inline constexpr NamedVariable kFlapsHandleIndex = "ZX_Flaps_Handle_Index";
inline constexpr NamedVariable kFlapsLoadRelief = "ZX_Flaps_Load_Relief";
inline constexpr NamedVariable kStabiliserL2CutoutSwitch = "ZX_THQ_Stab_Norm_L2";
inline constexpr NamedVariable kStabiliserR2CutoutSwitch = "ZX_THQ_Stab_Norm_R2";

// Gear and brakes: the cockpit sets the levers, the second module models them, and the main module shows them.
inline constexpr NamedVariable kAutoBrakeSwitch = "auto_brake_switch";
inline constexpr NamedVariable kGearLeverPosition = "gearleverpos";
inline constexpr NamedVariable kAltnGearExtend = "ZX_altn_gear_extend";
inline constexpr NamedVariable kBrakeTemp1 = "ZX_Brake_Temp1";
inline constexpr NamedVariable kBrakeTemp2 = "ZX_Brake_Temp2";
inline constexpr NamedVariable kBrakeTemp3 = "ZX_Brake_Temp3";
inline constexpr NamedVariable kBrakeTemp4 = "ZX_Brake_Temp4";
inline constexpr NamedVariable kBrakeTemp5 = "ZX_Brake_Temp5";
inline constexpr NamedVariable kBrakeTemp6 = "ZX_Brake_Temp6";
inline constexpr NamedVariable kBrakeTemp7 = "ZX_Brake_Temp7";
inline constexpr NamedVariable kBrakeTemp8 = "ZX_Brake_Temp8";
inline constexpr NamedVariable kCentreGearDoor = "ZX_C_gear_door";
inline constexpr PerSide<NamedVariable> kGearDoors = {"ZX_L_gear_door", "ZX_R_gear_door"};

}  // namespace k40
