// The forward and side panels' variables as the cockpit model spells them.
#pragma once

namespace k40::sim {

inline constexpr char kLeftAirDataAttitudeSwitch[] = "ZX_MAIN_AIRDATA_ATT_L_Switch";
inline constexpr char kRightAirDataAttitudeSwitch[] = "ZX_MAIN_AIRDATA_ATT_R_Switch";
inline constexpr char kAlternateGearSwitch[] = "ZX_altn_gear_extend";
inline constexpr char kCrewOxygenTestSwitch[] = "ZX_OXYGEN_TEST_Switch01";
inline constexpr char kLeftEfbDisplayButton[] = "ZX_EFB_L_DSPL_Button";

}  // namespace k40::sim
