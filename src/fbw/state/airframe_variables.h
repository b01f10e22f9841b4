// Values the second module's systems write for its own sounds, views and laws.
#pragma once

#include "platform/variables.h"
#include "support/side.h"

namespace k40 {

// Written and read within the second module.
inline constexpr NamedVariable kAirspeedWindmilling = "airspeed_windmilling";
inline constexpr NamedVariable kAirspeedWingflex = "airspeed_wingflex";
inline constexpr NamedVariable kAoaSmooth = "aoa_smooth";
inline constexpr PerSide<NamedVariable> kWiperPositions = {"l_wpr_pos", "r_wpr_pos"};
inline constexpr NamedVariable kPowerAvail = "power_avail";
inline constexpr NamedVariable kSpoilerBias = "spoiler_bias";
inline constexpr NamedVariable kDynamicLight = "zx_dyn_light";
inline constexpr NamedVariable kSimPaused = "ZX_Sim_Paused";
inline constexpr NamedVariable kTriggerSound = "zx_trigger_sound";
inline constexpr NamedVariable kVRef30 = "ZX_V_REF30";
inline constexpr NamedVariable kView = "zx_view";

}  // namespace k40
