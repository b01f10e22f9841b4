// Electrical and hydraulic power as the cockpit and both modules share it.
#pragma once

#include "support/side.h"

namespace k40 {

// Ground power and the power level: set by the cockpit and the main module's electrics; both modules follow them.
inline constexpr char kCaptainInboardStartupCount[] = "capt_inb_startup_cnt";
inline constexpr char kExternalPower[] = "ext_power_avail";
inline constexpr char kPowerLevel[] = "power_level";

// Hydraulic pressures: written by the main module, read by the second module.
inline constexpr char kHydraulicPressureCentre[] = "zx_hyd_press_c";
inline constexpr PerSide<const char*> kHydraulicPressures = {"zx_hyd_press_l", "zx_hyd_press_r"};

}  // namespace k40
