// Electrical and hydraulic power as the cockpit and both modules share it.
#pragma once

#include "platform/variables.h"
#include "support/side.h"

namespace k40 {

// Ground power and the power level: set by the cockpit and the main module's electrics; both modules follow them.
inline constexpr NamedVariable kCaptainInboardStartupCount = "capt_inb_startup_cnt";
inline constexpr NamedVariable kExternalPower = "ext_power_avail";
inline constexpr NamedVariable kPowerLevel = "power_level";

// Hydraulic pressures: written by the main module, read by the second module.
inline constexpr NamedVariable kHydraulicPressureCentre = "zx_hyd_press_c";
inline constexpr PerSide<NamedVariable> kHydraulicPressures = {"zx_hyd_press_l", "zx_hyd_press_r"};

}  // namespace k40
