// The aircraft's variant, the deck's modes and the checklist, shared by the cockpit and both modules.
#pragma once

#include "platform/variables.h"

namespace k40 {

// Set by the cockpit model or one module, read by the other.
inline constexpr NamedVariable kMaintenanceMode = "ZX_Maintenance_Mode";
inline constexpr NamedVariable kOpenChecklist = "zx_open_checklist";
inline constexpr NamedVariable kAircraftVariant = "zxk40_variant";

}  // namespace k40
