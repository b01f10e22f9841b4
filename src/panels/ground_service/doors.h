#pragma once

#include <array>
#include <optional>

#include "platform/geometry.h"
#include "platform/variables.h"

namespace k40::fbw {

struct Door {
  const char* label;
  NamedVariable variable;  // 1 while it is commanded open
  Rect picture;
  Rect click_box;
  std::optional<int> exit;  // the host moves its four exits; the panel times the other doors itself

  bool door_open_cmd = false;
  double open_percent = 0;  // of an exit: as it was when last tracked
};

inline std::array<Door, 11> doors = {{
    {"L1 Door", "DoorL1", {45, 81, 78, 20}, {45, 81, 76, 20}, 0},
    {"L2 Door", "DoorL2", {45, 148, 78, 20}, {45, 147, 76, 20}, 1},
    {"L3 Door", "DoorL3", {45, 279, 78, 20}, {45, 279, 76, 20}},
    {"L4 Door", "DoorL4", {45, 361, 78, 20}, {45, 361, 76, 20}},
    {"R1 Door", "DoorR1", {174, 81, 78, 20}, {177, 81, 76, 20}, 2},
    {"R2 Door", "DoorR2", {174, 148, 78, 20}, {177, 147, 76, 20}},
    {"R3 Door", "DoorR3", {174, 279, 78, 20}, {177, 279, 76, 20}},
    {"R4 Door", "DoorR4", {174, 361, 78, 20}, {177, 361, 76, 20}},
    {"Fwd Cargo", "ZX_CargoDoor_Fwd", {174, 117, 91, 20}, {177, 117, 76, 20}, 3},
    {"Aft Cargo", "ZX_CargoDoor_Aft", {174, 319, 91, 20}, {177, 319, 76, 20}},
    {"Bulk Cargo", "ZX_CargoDoor_Bulk", {31, 339, 92, 20}, {31, 339, 88, 20}},
}};

// Opens a closed door and closes an open one, unless the aircraft is moving fast.
void OnDoorClick(Door& door);
// Each drawing pass: moves the timed doors, and follows exits that the host has moved by other means.
void UpdateDoors();
// Steadily while it is open, and blinking while it is not where it was told to be.
bool IsDoorLabelLit(const Door& door);

}  // namespace k40::fbw
