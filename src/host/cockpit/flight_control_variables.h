// The flight controls' variables as the cockpit model spells them: the surfaces and gear that it animates, and the
// flap and trim readings that its levers show.
#pragma once

#include <string>

namespace k40::sim {

// Surface positions, in the cockpit model's units.
inline constexpr char kLeftAileron[] = "ZX_aileron_left";
inline constexpr char kRightAileron[] = "ZX_aileron_right";
inline constexpr char kLeftFlaperon[] = "ZX_flaperon_left";
inline constexpr char kRightFlaperon[] = "ZX_flaperon_right";
inline constexpr char kLeftElevator[] = "ZX_elevator_left";
inline constexpr char kRightElevator[] = "ZX_elevator_right";
inline constexpr int kSpoilerPanels = 14;
// Panels 1 to 14.
inline std::string SpoilerVariable(int panel) { return "ZX_spoiler_" + std::to_string(panel); }

// Gear doors and lever.
inline constexpr char kLeftGearDoor[] = "ZX_L_gear_door";
inline constexpr char kCentreGearDoor[] = "ZX_C_gear_door";
inline constexpr char kRightGearDoor[] = "ZX_R_gear_door";
inline constexpr char kGearLeverPosition[] = "gearleverpos";
inline constexpr char kMaintenanceMode[] = "ZX_Maintenance_Mode";

// Read by the levers: the flap lever's detent and the stabiliser trim.
inline constexpr char kFlapsHandleIndex[] = "ZX_Flaps_Handle_Index";
inline constexpr char kElevatorTrimIndication[] = "elev_trim_ind";

}  // namespace k40::sim
